/*
 * Holds the single ad provider, built on first use and destroyed when replaced, so a reference
 * from service() must not be kept across a replacement.
 */
#include "platform/ads/AdService.h"
#include "platform/ads/TestAdProvider.h"

namespace engine {

namespace {
std::unique_ptr<AdProvider>& provider() {
    static std::unique_ptr<AdProvider> p = std::make_unique<TestAdProvider>();
    return p;
}
}  // namespace

AdProvider& Ads::service() { return *provider(); }

void Ads::setProvider(std::unique_ptr<AdProvider> p) {
    // Null installs a fresh test provider, so service() has an object to return.
    provider() = p ? std::move(p) : std::make_unique<TestAdProvider>();
}

void Ads::reset() { provider() = std::make_unique<TestAdProvider>(); }

}  // namespace engine
