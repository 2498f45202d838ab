#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// One particle of an effect, as it is read.
struct Particle {
    Vec3 position;   // world (or the effect's local space when not worldSpace)
    Vec3 velocity;
    float age = 0, life = 1;
    float size = 0.2f;
    float angle = 0, spin = 0;
};

// An effect's living particles in the order they were born. They are kept quantity by
// quantity (every age together, every x position together...), so that a frame moves them all
// in a few straight passes the compiler runs several particles at a time; each one read is put
// together as a Particle.
class Particles {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Particle;
        using difference_type = std::ptrdiff_t;
        using pointer = const Particle*;
        using reference = Particle;

        Iterator() = default;
        Iterator(const Particles* all, size_t index) : all_(all), index_(index) {}
        Particle operator*() const { return (*all_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& o) const { return index_ == o.index_; }

    private:
        const Particles* all_ = nullptr;
        size_t index_ = 0;
    };

    size_t size() const { return age_.size(); }
    bool empty() const { return age_.empty(); }
    Particle operator[](size_t i) const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    void push(const Particle& p);
    void clear();
    // Ages and moves every particle by `dt` (gravity's pull, then the drag's slowing when it
    // drags, then the flight), and drops those whose life is over.
    void advance(float dt, Vec3 pull, bool drags, float slowing);

private:
    std::array<std::vector<float>*, 11> columns();
    // A particle lives on while its age is not past its life (a broken age too, as ever).
    bool lives(size_t i) const { return !(age_[i] >= life_[i]); }
    // Drops the `dead` (how many there are) from among the living.
    void dropTheDead(unsigned dead);

    std::vector<float> x_, y_, z_, vx_, vy_, vz_, age_, life_, size_, angle_, spin_;
};

}  // namespace engine
