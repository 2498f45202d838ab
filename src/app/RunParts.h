#pragma once

#include <memory>
#include <utility>
#include <vector>

// What main makes for a run of the game, freed newest first when the holder goes, as locals
// of main would be. A page's frames take over from main, and the browser then unwinds main's
// frame, which runs the destructors of its locals: what the frames go on using (the world, the
// options, the replay being kept) is made here instead, in a holder a page never frees.
class RunParts {
public:
    RunParts() = default;
    RunParts(const RunParts&) = delete;
    RunParts& operator=(const RunParts&) = delete;
    ~RunParts() {
        while (!parts_.empty()) parts_.pop_back();
    }

    template <class T, class... Args>
    T& make(Args&&... args) {
        auto part = std::make_unique<Part<T>>(std::forward<Args>(args)...);
        T& made = part->value;
        parts_.push_back(std::move(part));
        return made;
    }

    // A value moved in: `auto& options = parts.keep(parseOptions(...))`.
    template <class T>
    T& keep(T value) {
        return make<T>(std::move(value));
    }

private:
    struct AnyPart {
        virtual ~AnyPart() = default;
    };
    template <class T>
    struct Part : AnyPart {
        template <class... Args>
        explicit Part(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };

    std::vector<std::unique_ptr<AnyPart>> parts_;
};
