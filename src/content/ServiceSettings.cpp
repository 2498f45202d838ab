/*
 * Keeps one settings object, made on the first call and shared by its callers.
 */
#include "content/ServiceSettings.h"

ServiceSettings& serviceSettings() {
    static ServiceSettings settings;
    return settings;
}
