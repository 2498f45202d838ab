#include "platform/render/SpritePainting.h"

#include <algorithm>

#include "platform/core/Threads.h"

namespace engine {

SpritePainting::SpritePainting(const std::vector<Sprite>& sprites, unsigned threads) {
    for (const Sprite& s : sprites)
        if (s && !s->painted()) queue_.push_back(s);
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](const Sprite& a, const Sprite& b) { return a->paintCost() > b->paintCost(); });
    const size_t wanted = std::min<size_t>(threads, queue_.size());
    for (size_t i = 0; i < wanted; ++i) {
        std::thread t;
        if (!startThread(t, [this] { paintUntilDone(); })) break;
        painters_.push_back(std::move(t));
    }
    started_ = static_cast<unsigned>(painters_.size());
}

SpritePainting::~SpritePainting() {
    stopping_ = true;
    stopPainters();
}

void SpritePainting::finish() {
    paintUntilDone();
    stopPainters();
    // A picture whose painter failed on another thread is painted here, where its failure
    // reaches the caller.
    for (const Sprite& s : queue_) s->bitmap();
}

bool SpritePainting::done() const {
    return std::all_of(queue_.begin(), queue_.end(), [](const Sprite& s) { return s->painted(); });
}

void SpritePainting::paintUntilDone() {
    for (size_t i = next_++; i < queue_.size() && !stopping_; i = next_++) {
        try {
            queue_[i]->bitmap();
        } catch (...) {
            // Left unpainted: finish() or the sprite's first drawer tries again.
        }
    }
}

void SpritePainting::stopPainters() {
    for (std::thread& t : painters_)
        if (t.joinable()) t.join();
    painters_.clear();
}

}  // namespace engine
