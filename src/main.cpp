// The game executable. Until the boot flow exists it runs a small test scene.
#include <cstdio>

int main() {
    std::puts("{\"result\":\"none\"}");
    return 0;
}
