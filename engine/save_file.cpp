#include "engine/save_file.h"

#include <string>

namespace {
constexpr const char* kSaveName = "save";
constexpr const char* kScoreName = "score";
constexpr const char* kIdentifyName = "identify";
}  // namespace

// A handle still open at the end is closed, so no descriptor outlives the
// object and none is ever closed twice.
CSaveFile::~CSaveFile() { Close(); }

// Empty when the executable's folder is unknown: then no file is used at
// all, rather than one in whatever folder happens to be current.
std::string CSaveFile::PathOf(const char* name) {
    std::string folder = plat::ExecutableFolder();
    if (folder.empty() || name == nullptr || *name == 0) return {};
    return folder + name;
}

bool CSaveFile::OpenPath(const char* name, bool create) {
    Close();
    std::string path = PathOf(name);
    if (path.empty()) return false;
    m_file = create ? plat::OpenOrCreateFile(path) : plat::OpenExistingFile(path);
    return m_file != plat::kNoFile;
}

bool CSaveFile::Open(const char* name) { return OpenPath(name, false); }
bool CSaveFile::OpenSave() { return Open(kSaveName); }
bool CSaveFile::Create(const char* name) { return OpenPath(name, true); }
bool CSaveFile::CreateSave() { return Create(kSaveName); }
bool CSaveFile::OpenScore() { return Open(kScoreName); }
bool CSaveFile::CreateScore() { return Create(kScoreName); }
bool CSaveFile::OpenIdentify() { return Open(kIdentifyName); }
bool CSaveFile::CreateIdentify() { return Create(kIdentifyName); }

bool CSaveFile::Close() {
    plat::CloseFile(m_file);
    m_file = plat::kNoFile;
    return true;
}

bool CSaveFile::Read(void* buffer, uint32_t size, uint32_t* done) {
    size_t count = 0;
    bool ok = plat::ReadFromFile(m_file, buffer, size, count);
    if (done) *done = static_cast<uint32_t>(count);
    return ok;
}

bool CSaveFile::Write(const void* data, uint32_t size, uint32_t* done) {
    size_t count = 0;
    bool ok = plat::WriteToFile(m_file, data, size, count);
    if (done) *done = static_cast<uint32_t>(count);
    return ok;
}

bool CSaveFile::Replace(const char* name, const void* data, uint32_t size) {
    std::string path = PathOf(name);
    return !path.empty() && plat::ReplaceFileContents(path, data, size);
}
