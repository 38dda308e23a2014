#pragma once
// Audio sources, the listener and clips by name, over SDL2_mixer or a silent backend
// (see Audio::Init). RegisterAudioComponents makes the components available to templates.
namespace plat {

// Registers AudioSource and AudioListener.
void RegisterAudioComponents();

}  // namespace plat
