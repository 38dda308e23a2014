// The game executable. Until the boot flow exists it runs a small test scene.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/RunOptions.h"
#include "devtools/TestScene.h"
#include "platform/anim/AnimComponents.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/render/Render.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/UISystem.h"

using namespace plat;

int main(int argc, char** argv) {
    RunOptions opt;
    std::string error;
    if (!RunOptions::Parse(argc, argv, opt, error)) {
        std::cerr << "game: " << error << "\n" << RunOptions::Usage("game");
        return 2;
    }
    if (opt.help) {
        std::cout << RunOptions::Usage("game");
        return 0;
    }

    auto backend = Render::CreateBackend(!opt.headless);
    bool headless = backend->isHeadless();
    Engine::Options eo;
    eo.headless = headless;
    eo.virtualClock = headless;
    eo.paceFrames = !headless;
    Engine::Init(eo);
    RegisterUIComponents();
    RegisterAnimComponents();
    Render::Install(std::move(backend));

    devtools::TestScene::Build();
    int frames = Engine::Run(opt.FrameLimit(headless));
    Render::Uninstall();

    nlohmann::ordered_json summary;
    summary["result"] = "none";
    summary["frames"] = frames;
    summary["score"] = 0;
    summary["shots"] = 0;
    summary["cleared"] = 0;
    summary["level"] = opt.level ? nlohmann::ordered_json(*opt.level) : nlohmann::ordered_json(nullptr);
    summary["headless"] = headless;
    // Options accepted before their features exist are echoed back.
    if (!opt.levelFile.empty()) summary["levelFile"] = opt.levelFile;
    if (opt.autoplay) summary["autoplay"] = true;
    if (!opt.recordPath.empty()) summary["record"] = opt.recordPath;
    if (!opt.replayPath.empty()) summary["replay"] = opt.replayPath;
    if (opt.seed) summary["seed"] = *opt.seed;
    std::cout << summary.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    // Tear the scene down while the registries it unregisters from still exist.
    Engine::Reset();
    return 0;
}
