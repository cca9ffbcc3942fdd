#pragma once

#include "core/producer/producer_record.h"
#include "core/workfile/folder.h"
#include "core/workfile/known_content.h"
#include "core/workfile/status.h"

#include <string>

// The waste producer of an enterprise: the record "tmp1.1" holds, as this program last read or
// wrote it, and the file's version a save compares against, so that nothing another program
// changed since is overwritten unseen. No file is an empty record.
class ProducerStore {
public:
    explicit ProducerStore(const Folder& folder) : m_folder(folder) {}

    // Reads "tmp1.1" when there is one; without it the record is empty. A failure leaves the
    // record as it was. What is read is what the next entry begins from.
    Status load();
    const ProducerRecord& record() const { return m_record; }
    // Whether "tmp1.1" was there when last read or written.
    bool hasFile() const { return m_version.has_value(); }

    // Writes `values` over the file, unless another program changed it since it was read, or
    // the entry came back from a draft made over another version of it.
    Status save(const ProducerRecord& values);

    // Which version of the file an entry begins from, for its draft: the file's SHA-256, or
    // "none" without a file.
    std::string draftBase() const;
    // An entry comes back from a draft made over `base`: false when the file is another
    // version now, and then no save of it goes through until the file is read again.
    bool takeDraftOver(const std::string& base);

private:
    const Folder& m_folder;
    ProducerRecord m_record;
    KnownContent m_version;
    bool m_draftOverChangedFile = false;
};
