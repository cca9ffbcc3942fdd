/*
 * Keeps one record in step with its file by remembering the content last read or written. load()
 * sets that baseline, save() hands it to the writer for comparison and then moves it on, and a
 * draft's hash is checked against it.
 */
#include "core/producer/producer_store.h"

#include "core/workfile/content_hash.h"
#include "core/workfile/directory.h"
#include "core/workfile/file_messages.h"

#include <utility>

Status ProducerStore::load()
{
    ProducerRecord read;
    KnownContent version;
    if (entryExists(m_folder, kProducerFileName)) {
        const Status status = readProducerFile(m_folder, read, LineText::Decoded, &version);
        if (!status.isOk())
            return status;
    }
    m_record = std::move(read);
    m_version = std::move(version);
    m_draftOverChangedFile = false;
    return Status::ok();
}

Status ProducerStore::save(const ProducerRecord& values)
{
    // Once takeDraftOver() has set this flag, a later matching draft does not lift it; a
    // successful load() does.
    if (m_draftOverChangedFile)
        return Status::error(changedElsewhereMessage(kProducerFileName), Failure::ChangedElsewhere)
            .about(kProducerFileName);
    // The writer gets a copy, so a failed write leaves the stored baseline as it was.
    KnownContent version = m_version;
    const Status status = writeProducerFile(m_folder, values, &version);
    if (!status.isOk())
        return status;
    m_record = values;
    m_version = std::move(version);
    return Status::ok();
}

std::string ProducerStore::draftBase() const
{
    return m_version ? sha256Hex(*m_version) : std::string("none");
}

bool ProducerStore::takeDraftOver(const std::string& base)
{
    if (base != draftBase())
        m_draftOverChangedFile = true;
    return !m_draftOverChangedFile;
}
