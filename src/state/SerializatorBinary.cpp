/*
 * Joins the codec to storage: encoding finishes before the write is called, and reading passes its
 * size limit to storage.
 */
#include "state/SerializatorBinary.h"

#include "platform/device/Storage.h"

void SerializatorBinary::SaveBinary(const DataState& data, const std::string& path, const std::string& libraryShortName) {
    engine::Storage::writeFileAtomically(path, DataStateCodec::encode(data, libraryShortName));
}

DataState SerializatorBinary::LoadBinary(const std::string& path) {
    return DataStateCodec::decode(engine::Storage::readFile(path, kMaxFileBytes));
}
