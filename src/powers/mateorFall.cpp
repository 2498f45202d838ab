#include "powers/mateorFall.h"

#include "platform/core/World.h"

namespace {
constexpr float kLifetime = 6;
}

void mateorFall::onStart() { startSequence(detroy()); }

engine::Sequence mateorFall::detroy() {
    co_await engine::waitSeconds(kLifetime);
    world().destroy(&gameObject());
}
