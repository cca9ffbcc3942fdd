#include "core/production_waste/record_delete.h"

#include "core/production_waste/record_file.h"
#include "core/workfile/file_ops.h"
#include "core/workfile/reader.h"
#include "core/workfile/sys_io.h"
#include "core/workfile/text.h"
#include "core/workfile/writer.h"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

namespace {

// Which deletion is under way: record `number` of `count`, and the inode of each record file
// from `number` to `count` when it started, 0 for a file that was missing.
struct Journal {
    int number = 0;
    int count = 0;
    std::vector<ino_t> inodes;

    ino_t inodeOf(int record) const { return inodes[static_cast<size_t>(record - number)]; }
};

ino_t inodeAt(const std::string& name)
{
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::string asideName(int number)
{
    return temporaryNameFor(recordFileName(number));
}

Status writeJournal(const Journal& journal)
{
    std::vector<std::string> lines = {"delete", std::to_string(journal.number),
                                      std::to_string(journal.count)};
    for (ino_t inode : journal.inodes)
        lines.push_back(std::to_string(inode));
    return writeWorkFile(kDeleteJournal, lines);
}

Status readJournal(Journal& journal)
{
    WorkFile file;
    Status status = file.open(kDeleteJournal);
    if (!status.isOk())
        return status;
    const Status damaged =
        Status::error("Файл \"" + std::string(kDeleteJournal) +
                      "\" поврежден: прерванное удаление отхода нельзя завершить.\r"
                      "Проверьте файлы отходов производства и удалите этот файл.")
            .about(kDeleteJournal);
    if (file.readLine() != "delete" || !parseInteger(file.readLine(), journal.number) ||
        !parseInteger(file.readLine(), journal.count) || journal.number < 1 ||
        journal.count < journal.number || journal.count > kMaxRecordNumber)
        return damaged;
    for (int n = journal.number; n <= journal.count; ++n) {
        const std::string line = file.readLine();
        const auto inode = std::strtoull(line.c_str(), nullptr, 10);
        if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos)
            return damaged;
        journal.inodes.push_back(static_cast<ino_t>(inode));
    }
    return Status::ok();
}

// Moves the file `inode` from `from` to `to`, from whatever point an earlier attempt reached:
// already there, both names held (the old one goes), or not moved yet (linked, then the old
// name removed). A file found under neither name is passed over.
Status move(const std::string& from, const std::string& to, ino_t inode)
{
    if (inode == 0)
        return Status::ok();
    const bool atSource = inodeAt(from) == inode;
    if (inodeAt(to) == inode)
        return atSource ? removeFile(from) : Status::ok();
    if (!atSource)
        return Status::ok();
    if (inodeAt(to) != 0)
        return Status::error("Файл \"" + to + "\" уже существует.").about(to);
    const Status linked = linkFile(from, to);
    return linked.isOk() ? removeFile(from) : linked;
}

// The deletion done to its end, from any point it had reached.
Status rollForward(const Journal& j)
{
    Status status = move(recordFileName(j.number), asideName(j.number), j.inodeOf(j.number));
    for (int n = j.number + 1; status.isOk() && n <= j.count; ++n)
        status = move(recordFileName(n), recordFileName(n - 1), j.inodeOf(n));
    if (status.isOk() && inodeAt(asideName(j.number)) != 0)
        status = removeFile(asideName(j.number));
    if (status.isOk())
        status = removeFile(kDeleteJournal);
    return status;
}

// Every file back under its own name, from any point the deletion had reached.
Status rollBack(const Journal& j)
{
    Status status = Status::ok();
    for (int n = j.count; status.isOk() && n > j.number; --n)
        status = move(recordFileName(n - 1), recordFileName(n), j.inodeOf(n));
    if (status.isOk())
        status = move(asideName(j.number), recordFileName(j.number), j.inodeOf(j.number));
    if (status.isOk())
        status = removeFile(kDeleteJournal);
    return status;
}

// Whether the file of the record being deleted is still there, under its name or set aside.
bool deletedRecordKept(const Journal& j)
{
    const ino_t deleted = j.inodeOf(j.number);
    return deleted == 0 || inodeAt(recordFileName(j.number)) == deleted ||
           inodeAt(asideName(j.number)) == deleted;
}

} // namespace

DeleteOutcome deleteRecord(int number, int count, Status& status)
{
    Journal journal{number, count, {}};
    for (int n = number; n <= count; ++n)
        journal.inodes.push_back(inodeAt(recordFileName(n)));
    // A file set aside by an interrupted run without a journal holds a record deleted then.
    if (inodeAt(asideName(number)) != 0)
        sysIo().unlink(asideName(number).c_str());
    status = writeJournal(journal);
    if (status.isOk()) {
        status = rollForward(journal);
        if (status.isOk())
            return DeleteOutcome::Deleted;
        // Once the deleted record's file is gone there is no way back, only forward.
        if (!deletedRecordKept(journal))
            return inodeAt(kDeleteJournal) != 0 ? DeleteOutcome::Interrupted
                                                : DeleteOutcome::Deleted;
        rollBack(journal);
    } else if (inodeAt(kDeleteJournal) != 0) {
        // Nothing has moved; the journal only has to go again.
        removeFile(kDeleteJournal);
    }
    // `status` keeps the first failure; a journal still there means the files may be half
    // moved until the next start finishes the deletion.
    return inodeAt(kDeleteJournal) != 0 ? DeleteOutcome::Interrupted : DeleteOutcome::Unchanged;
}

Status finishDeletion(bool& finished)
{
    finished = false;
    // A journal whose writing a crash cut short never took effect.
    if (inodeAt(temporaryNameFor(kDeleteJournal)) != 0)
        sysIo().unlink(temporaryNameFor(kDeleteJournal).c_str());
    if (inodeAt(kDeleteJournal) == 0)
        return Status::ok();
    Journal journal;
    Status status = readJournal(journal);
    if (status.isOk())
        status = rollForward(journal);
    finished = status.isOk();
    return status;
}

std::string deletionFinishedMessage()
{
    return "Внимание!\rУдаление отхода производства, прерванное при прошлой работе программы, "
           "завершено: следующие за ним отходы получили номера на единицу меньше.";
}

std::string deletionInterruptedMessage(const std::string& failure)
{
    return failure + "\rУдаление отхода не завершено. Оно будет завершено при следующем запуске "
                     "программы; до тех пор отходы производства изменять нельзя.";
}
