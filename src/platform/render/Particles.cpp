#include "platform/render/Particles.h"

#include <algorithm>

namespace engine {

namespace {

// Ages and moves n particles: gravity's pull, then the drag's slowing, then the flight, and
// the turn. How many have reached the end of their lives. Each quantity is a column of its
// own (none overlaps another), so the compiler runs several particles at a time.
template <bool Drags>
unsigned move(size_t n, float dt, Vec3 pull, float slowing, float* __restrict x, float* __restrict y,
              float* __restrict z, float* __restrict vx, float* __restrict vy, float* __restrict vz,
              float* __restrict age, const float* __restrict life, float* __restrict angle,
              const float* __restrict spin) {
    unsigned dead = 0;
    for (size_t i = 0; i < n; ++i) {
        age[i] += dt;
        dead += age[i] >= life[i];
        float sx = vx[i] + pull.x, sy = vy[i] + pull.y, sz = vz[i] + pull.z;
        if constexpr (Drags) {
            sx *= slowing;
            sy *= slowing;
            sz *= slowing;
        }
        vx[i] = sx;
        vy[i] = sy;
        vz[i] = sz;
        x[i] += sx * dt;
        y[i] += sy * dt;
        z[i] += sz * dt;
        angle[i] += spin[i] * dt;
    }
    return dead;
}

}  // namespace

Particle Particles::operator[](size_t i) const {
    return {{x_[i], y_[i], z_[i]}, {vx_[i], vy_[i], vz_[i]}, age_[i], life_[i], size_[i], angle_[i], spin_[i]};
}

void Particles::push(const Particle& p) {
    // Every column grows at once, as one vector would: a new burst allocates a few times, not
    // eleven times as often.
    if (age_.size() == age_.capacity()) {
        const size_t room = std::max<size_t>(8, 2 * age_.capacity());
        for (std::vector<float>* c : columns()) c->reserve(room);
    }
    x_.push_back(p.position.x);
    y_.push_back(p.position.y);
    z_.push_back(p.position.z);
    vx_.push_back(p.velocity.x);
    vy_.push_back(p.velocity.y);
    vz_.push_back(p.velocity.z);
    age_.push_back(p.age);
    life_.push_back(p.life);
    size_.push_back(p.size);
    angle_.push_back(p.angle);
    spin_.push_back(p.spin);
}

std::array<std::vector<float>*, 11> Particles::columns() {
    return {{&x_, &y_, &z_, &vx_, &vy_, &vz_, &age_, &life_, &size_, &angle_, &spin_}};
}

void Particles::clear() {
    for (std::vector<float>* c : columns()) c->clear();
}

void Particles::advance(float dt, Vec3 pull, bool drags, float slowing) {
    if (empty()) return;
    auto moveAll = drags ? move<true> : move<false>;
    const unsigned dead = moveAll(size(), dt, pull, slowing, x_.data(), y_.data(), z_.data(), vx_.data(), vy_.data(),
                                  vz_.data(), age_.data(), life_.data(), angle_.data(), spin_.data());
    if (dead > 0) dropTheDead(dead);
}

// The living after the first dead one move down over the gaps, a run of them at a time, so
// they keep their order. Past the last of the `dead`, the rest are one run.
void Particles::dropTheDead(unsigned dead) {
    const size_t n = age_.size();
    size_t i = 0;
    while (i < n && lives(i)) ++i;
    const std::array<std::vector<float>*, 11> all = columns();
    size_t kept = i;
    while (i < n) {
        for (; i < n && !lives(i); ++i) --dead;
        const size_t from = i;
        if (dead == 0) i = n;
        while (i < n && lives(i)) ++i;
        for (std::vector<float>* c : all) std::copy(c->begin() + from, c->begin() + i, c->begin() + kept);
        kept += i - from;
    }
    for (std::vector<float>* c : all) c->resize(kept);
}

}  // namespace engine
