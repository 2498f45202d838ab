#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class SpriteRenderer;
}

// The splash a bird's shot leaves where it bursts: shows for 1.5 s, fades out in two quick
// steps that count real time (so slow motion does not stretch them) and is gone 3 s later.
class waterEffect : public engine::Behaviour {
public:
    void onStart() override;
    engine::Sequence fadeOut();

private:
    engine::Ref<engine::SpriteRenderer> sp;
};
