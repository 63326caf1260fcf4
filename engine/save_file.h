#pragma once
// Files beside the executable: one file at a time, opened by a bare name
// (no extension) in the folder of the running program.
#include <cstdint>

#include "platform/files.h"

class CSaveFile {
public:
    CSaveFile() = default;
    CSaveFile(const CSaveFile&) = delete;
    CSaveFile& operator=(const CSaveFile&) = delete;
    virtual ~CSaveFile();

    // An existing file, for reading and writing; false when it is missing,
    // read-only or held open by someone else. Nothing is created.
    virtual bool Open(const char* name);
    virtual bool OpenSave();
    // The file, created empty when missing; an existing file keeps its
    // contents (a write overwrites from the start, nothing is cut).
    virtual bool Create(const char* name);
    virtual bool CreateSave();
    virtual bool OpenScore();
    virtual bool CreateScore();
    virtual bool OpenIdentify();
    virtual bool CreateIdentify();
    // Closes the open file, if any; always true.
    virtual bool Close();
    // One read or write at the current position. True when the call itself
    // succeeded, even for a short count; the count done goes to *done.
    virtual bool Read(void* buffer, uint32_t size, uint32_t* done);
    virtual bool Write(const void* data, uint32_t size, uint32_t* done);

    // Replaces the whole file `name` with `data`: written to a temporary file
    // of a unique name beside it, flushed to disk, then renamed over it. The
    // old file is never opened: whatever happens (a failure, the program
    // killed, the machine off), the file is the old or the new one, whole.
    // False, with the old file untouched, when it is read-only or anything
    // fails. Independent of the file this object has open.
    bool Replace(const char* name, const void* data, uint32_t size);

    bool IsOpen() const { return m_file != plat::kNoFile; }

    // The full path of a file beside the executable.
    static std::string PathOf(const char* name);

private:
    bool OpenPath(const char* name, bool create);

    plat::FileHandle m_file = plat::kNoFile;
};
