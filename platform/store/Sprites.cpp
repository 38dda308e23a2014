/*
 * Turns a sprite address into a picture file with its border and, for a frame, its rectangle, and
 * remembers the answer. Find asks the cache first; for a new address Lookup chooses between a
 * frame of a sheet, a material and a plain picture, and the first two get their file through
 * Picture. Misses are remembered too, so a file added later is noticed only after the cache is
 * emptied. Nothing here locks, so calls must not overlap between threads.
 */
#include "platform/store/Sprites.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/DataPath.h"

namespace plat {
namespace {
using nlohmann::json;

// is_transparent, together with equal_to<> in the map, lets find take a string_view without
// building a std::string for each lookup.
struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// An entry without info is a remembered miss; logged keeps its warning to one.
struct Entry {
    std::optional<SpriteInfo> info;
    bool logged = false;
};

struct Cache {
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries;
    bool hooked = false;
};
Cache& C() {
    static Cache c;
    // The flag goes up before the hook is registered, and the hook calls C() again, so it is
    // registered just once.
    if (!c.hooked) {
        c.hooked = true;
        Engine::OnReset([] { C().entries.clear(); });
    }
    return c;
}

// A file that cannot be opened gives nullopt silently, which lets Picture ask for an optional
// ".meta.json"; only broken JSON is logged.
std::optional<json> ReadJson(const std::filesystem::path& p, std::string_view address) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), {});
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Debug::LogError("Sprites: " + p.string() + " is not valid JSON (for '" + std::string(address) + "')");
        return std::nullopt;
    }
    return j;
}

// Accepts exactly four numbers from 0 to 100000, such as [4, 4, 8, 8].
bool ReadBorder(const json& j, float out[4]) {
    if (!j.is_array() || j.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        if (!j[i].is_number() || j[i].get<double>() < 0 || j[i].get<double>() > 100000) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool HasExtension(std::string_view path) {
    // The dot must follow the last slash: "v1.2/ball" has no extension, "v1.2/ball.png" has one.
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// A picture file for a plain path: as given, or with a picture extension when it has none.
std::optional<std::filesystem::path> PictureFile(std::string_view path) {
    auto p = DataPath::Resolve(path, "Sprites");
    if (!p) return std::nullopt;
    if (DataPath::IsFile(*p)) return p;
    if (!HasExtension(path))
        for (const char* ext : {".png", ".jpg"}) {
            std::filesystem::path q = p->string() + ext;
            if (DataPath::IsFile(q)) return q;
        }
    return std::nullopt;
}

std::optional<SpriteInfo> Picture(std::string_view path) {
    auto file = PictureFile(path);
    if (!file) return std::nullopt;
    SpriteInfo info;
    info.file = file->string();
    // The name is built from the file found, so "ball" found as ball.png reads ball.png.meta.json.
    if (auto meta = ReadJson(file->string() + ".meta.json", path)) {
        if (meta->is_object() && meta->contains("border") && !ReadBorder((*meta)["border"], info.border))
            Debug::LogError("Sprites: bad border in " + info.file + ".meta.json");
    }
    return info;
}

std::optional<SpriteInfo> Material(std::string_view address) {
    auto p = DataPath::Resolve(address, "Sprites");
    if (!p || !DataPath::IsFile(*p)) return std::nullopt;
    auto j = ReadJson(*p, address);
    if (!j) return std::nullopt;
    // On a missing key this operator[] adds a null, so the is_string test below covers that case
    // as well.
    const json* tex = j->is_object() ? &(*j)["texture"] : nullptr;
    if (!tex || !tex->is_string() || tex->get<std::string>().empty()) {
        Debug::LogError("Sprites: material " + p->string() + " names no texture");
        return std::nullopt;
    }
    std::string texture = tex->get<std::string>();
    // A material may not lead to a frame or to another material, so the lookup ends after one step
    // and cannot loop.
    if (texture.find('#') != std::string::npos || texture.ends_with(".mat")) {
        Debug::LogError("Sprites: material " + p->string() + " must name a picture, not '" + texture + "'");
        return std::nullopt;
    }
    return Picture(texture);
}

std::optional<SpriteInfo> Frame(std::string_view sheet, std::string_view frame) {
    auto pic = Picture(sheet);
    if (!pic) return std::nullopt;
    auto sheetFile = DataPath::Resolve(std::string(sheet) + ".frames.json", "Sprites");
    // A picture without a frame list simply has no frames: asking whether one exists is no error
    // (a caller that draws it is told by Resolve's own warning).
    if (!sheetFile || !DataPath::IsFile(*sheetFile)) return std::nullopt;
    auto j = ReadJson(*sheetFile, sheet);
    if (!j) {
        Debug::LogError("Sprites: no frame list " + sheetFile->string());
        return std::nullopt;
    }
    const json* frames = j->is_object() && j->contains("frames") ? &(*j)["frames"] : nullptr;
    const json* rects = j->is_object() && j->contains("rects") ? &(*j)["rects"] : nullptr;
    if (!frames || !frames->is_array() || !rects || !rects->is_object()) {
        Debug::LogError("Sprites: " + sheetFile->string() + " needs a \"frames\" list and \"rects\"");
        return std::nullopt;
    }
    std::string name(frame);
    int index = -1;
    // Text that is a number from end to end is a position in "frames"; the rest is a name. With
    // frames ["a", "b"], "1" becomes "b", while "1x" is looked up in "rects" as it stands.
    auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), index);
    if (ec == std::errc{} && end == frame.data() + frame.size()) {
        if (index < 0 || static_cast<size_t>(index) >= frames->size() || !(*frames)[index].is_string())
            return std::nullopt;
        name = (*frames)[index].get<std::string>();
    }
    auto r = rects->find(name);
    if (r == rects->end()) return std::nullopt;
    const json& v = *r;
    // A rect is x, y, width and height in whole numbers: [0, 64, 32, 32] passes, a width of 0 does
    // not. The type tests come first, so get<int> is never asked of a text or a list.
    if (!v.is_array() || v.size() != 4 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
        !v[2].is_number_integer() || !v[3].is_number_integer() || v[0].get<int>() < 0 ||
        v[1].get<int>() < 0 || v[2].get<int>() <= 0 || v[3].get<int>() <= 0) {
        Debug::LogError("Sprites: bad rect for frame '" + name + "' in " + sheetFile->string());
        return std::nullopt;
    }
    SpriteInfo info = *pic;
    info.x = v[0].get<int>();
    info.y = v[1].get<int>();
    info.w = v[2].get<int>();
    info.h = v[3].get<int>();
    // The copied border belongs to the whole picture; a frame takes its own from "borders" or has
    // none.
    for (float& b : info.border) b = 0;
    if (auto bs = j->find("borders"); bs != j->end() && bs->is_object())
        if (auto b = bs->find(name); b != bs->end() && !ReadBorder(*b, info.border))
            Debug::LogError("Sprites: bad border for frame '" + name + "' in " + sheetFile->string());
    return info;
}

std::optional<SpriteInfo> Lookup(std::string_view address) {
    if (!DataPath::IsSafe(address)) {
        DataPath::Resolve(address, "Sprites");  // logs the refusal
        return std::nullopt;
    }
    // Tested before ".mat", and the first '#' splits: "a#b#c" is frame "b#c" of sheet "a".
    if (size_t hash = address.find('#'); hash != std::string_view::npos)
        return Frame(address.substr(0, hash), address.substr(hash + 1));
    if (address.ends_with(".mat")) return Material(address);
    return Picture(address);
}

// The reference stays good while other addresses are added, because an unordered_map does not move
// its elements when it grows.
Entry& Find(std::string_view address) {
    auto& entries = C().entries;
    auto it = entries.find(address);
    if (it == entries.end()) it = entries.emplace(std::string(address), Entry{Lookup(address), false}).first;
    return it->second;
}
}  // namespace

bool Sprites::Exists(std::string_view address) {
    return ResolveQuiet(address) != nullptr;
}

// Warns once for each missing address until the cache is emptied. An earlier ResolveQuiet does not
// use that warning up, as it leaves logged alone. The pointer leads into the cache, so it must not
// be kept across Clear or an engine reset.
const SpriteInfo* Sprites::Resolve(std::string_view address) {
    Entry& e = Find(address);
    if (!e.info && !e.logged) {
        e.logged = true;
        if (!address.empty())
            Debug::LogWarning("Sprites: no picture for '" + std::string(address) +
                              "', drawing a placeholder");
    }
    return e.info ? &*e.info : nullptr;
}

const SpriteInfo* Sprites::ResolveQuiet(std::string_view address) {
    Entry& e = Find(address);
    return e.info ? &*e.info : nullptr;
}

// Also makes the next Resolve of a missing address look at the disk and warn again.
void Sprites::Clear() {
    C().entries.clear();
}

}  // namespace plat
