#pragma once

#include "core/production_waste/record_file.h"

#include <thread>

// Reads the record files on a thread of its own while the program builds its window, so that
// start-up does not wait for hundreds of small reads one after the other. It reads nothing
// while a deletion journal waits to be finished, since the files are not in order then.
class RecordPrefetch {
public:
    explicit RecordPrefetch(const Folder& folder);
    ~RecordPrefetch();
    RecordPrefetch(const RecordPrefetch&) = delete;
    RecordPrefetch& operator=(const RecordPrefetch&) = delete;

    // Waits for the reading and hands its outcome over; false when nothing was read.
    bool take(LoadedRecords& loaded);

private:
    Folder m_folder;
    std::thread m_thread;
    LoadedRecords m_loaded;
    bool m_started = false;
};
