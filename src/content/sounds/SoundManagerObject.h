#pragma once

#include <memory>

namespace engine {
class AudioMixer;
class GameObject;
class World;
}  // namespace engine

// The mixer the music plays through; its "musicEffect" parameter is the cutoff of a low-pass.
const std::shared_ptr<engine::AudioMixer>& gameMixer();

// The object that carries the sound manager, with its music and effects players and every
// clip set, as a scene puts it (the first scene's copy survives, later ones go).
engine::GameObject& createSoundManager(engine::World& world);
