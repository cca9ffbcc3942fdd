/*
 * Loads the record files on a second thread from construction on, and hands the result over once
 * through take, which waits for the thread; the destructor waits too if nobody took it.
 */
#include "core/production_waste/record_prefetch.h"

#include "core/production_waste/record_delete.h"
#include "core/workfile/directory.h"

RecordPrefetch::RecordPrefetch(const Folder& folder)
    : m_folder(folder), m_started(!entryExists(folder, kDeleteJournal))
{
    // Started in the body, when m_loaded, declared after m_thread, already exists for the thread
    // to write to.
    if (m_started)
        m_thread = std::thread([this] { m_loaded = loadStoredRecords(m_folder); });
}

RecordPrefetch::~RecordPrefetch()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool RecordPrefetch::take(LoadedRecords& loaded)
{
    if (!m_started)
        return false;
    m_thread.join();
    // A second join would throw, so a later call returns false instead.
    m_started = false;
    loaded = std::move(m_loaded);
    return true;
}
