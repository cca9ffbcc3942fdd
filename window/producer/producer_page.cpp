/*
 * Shows the producer's record in fields and lets the user edit, save or give up an entry. The
 * store holds the record as loaded, the fields hold what is typed, and record() gathers them when
 * a save or a draft needs them. The state decides which controls are enabled, and setState() is
 * how editing begins and ends. Saving and giving up hand their own steps as callbacks to
 * checkAndSave() and giveUpEntry(). An unfinished entry becomes draft lines, which are later
 * reopened over the file as it then stands.
 */
#include "window/producer/producer_page.h"

#include <algorithm>

#include "core/producer/inn_check.h"
#include "core/producer/producer_messages.h"
#include "core/producer/producer_store.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/status.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/layout.h"
#include "window/widgets/message_box.h"
#include "window/widgets/mnemonics.h"
#include "window/widgets/save_check.h"
#include "window/widgets/stretch.h"
#include "window/widgets/text_convert.h"
#include "window/widgets/undo_notice.h"

#include <QFrame>
#include <QPushButton>

namespace {

// Where each value of the record stands on the page, in file order: the field's name and
// place, and those of its caption above it.
struct FieldPlace {
    // buildControls() gives some of these names to Stretch as well, so a name changed here has to
    // change there too.
    const char* field;
    QRect fieldRect;
    const char* label;
    QRect labelRect;
};

// One index serves this table, kProducerFields, m_fields and the record. A row moved here alone
// would show a value under its caption but in another field's place.
const std::array<FieldPlace, kProducerValueCount> kFieldPlaces = {{
    {"ePoln", {32, 32, 465, 21}, "lPoln", {16, 16, 183, 13}},
    {"eKratk", {32, 88, 465, 21}, "lKratk", {16, 64, 187, 13}},
    {"eINN", {40, 144, 121, 21}, "lINN", {24, 128, 24, 13}},
    {"eOKPO", {200, 144, 121, 21}, "lOKPO", {184, 128, 31, 13}},
    {"eOKFS", {360, 144, 121, 21}, "lOKFS", {344, 128, 33, 13}},
    {"eOKATO", {40, 192, 121, 21}, "lOKATO", {24, 176, 37, 13}},
    {"eOKONH", {200, 192, 121, 21}, "lOKONH", {184, 176, 38, 13}},
    {"eOKOPF", {360, 192, 121, 21}, "lOKOPF", {344, 176, 42, 13}},
    {"eJur", {40, 272, 441, 21}, "lJur", {24, 256, 101, 13}},
    {"ePocht", {40, 320, 441, 21}, "lPocht", {24, 304, 83, 13}},
    {"ePhone", {40, 368, 121, 21}, "lPhone", {24, 352, 45, 13}},
    {"eFax", {200, 368, 121, 21}, "lFax", {184, 352, 29, 13}},
    {"eMail", {360, 368, 121, 21}, "lMail", {344, 352, 97, 13}},
    {"eRuk", {40, 432, 441, 21}, "lRuk", {16, 416, 139, 13}},
}};

} // namespace

ProducerPage::ProducerPage(const Folder& folder, QWidget* parent)
    : DataPage(folder, parent), m_store(this->folder())
{
    setObjectName(QStringLiteral("tsPredpr"));
    buildControls();
    // textChanged, unlike textEdited, also fires when the program sets the text, so the hint
    // follows loaded and draft values too.
    connect(m_fields[kInnLine], &QLineEdit::textChanged, this, &ProducerPage::showInnHint);
    connect(m_editButton, &QPushButton::clicked, this, &ProducerPage::startEditing);
    connect(m_saveButton, &QPushButton::clicked, this, &ProducerPage::saveRecord);
    connect(m_cancelButton, &QPushButton::clicked, this, &ProducerPage::cancelEditing);
    updateControls();
}

void ProducerPage::buildControls()
{
    using layout::FrameKind;
    layout::frame(this, "bvPredpr1", FrameKind::Outline, {16, 120, 481, 105}); // the codes
    layout::frame(this, "bvPredpr2", FrameKind::Outline, {16, 248, 481, 153}); // addresses
    layout::frame(this, "Bevel3", FrameKind::Box, {536, 32, 177, 417});        // the buttons
    const QRect inn = kFieldPlaces[kInnLine].fieldRect;
    // Made before the fields, so the field, a later sibling, lies over it and just the rim shows.
    // A field at (40, 144) of 121 by 21 gets a frame at (38, 142) of 125 by 25.
    m_innHint = new QFrame(this);
    m_innHint->setObjectName(QStringLiteral("innHint"));
    m_innHint->setGeometry(inn.adjusted(-2, -2, 2, 2));
    m_innHint->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_innHint->setLineWidth(2);
    QPalette red = m_innHint->palette();
    // A plain frame is drawn in the WindowText colour, so this alone turns it red.
    red.setColor(QPalette::WindowText, QColor(0xc0, 0x1c, 0x1c));
    m_innHint->setPalette(red);
    m_innHint->hide();
    for (int i = 0; i < kProducerValueCount; ++i) {
        const FieldPlace& place = kFieldPlaces[i];
        // Above zero, the field is a digit field given this count; otherwise it takes free text.
        const int digits = kProducerFields[i].digits;
        const QString caption = QString::fromUtf8(kProducerFields[i].caption);
        layout::label(this, place.label, caption, place.labelRect);
        m_fields[i] = digits > 0
                          ? layout::digitField(this, place.field, digits, caption, place.fieldRect)
                          : layout::textField(this, place.field, caption, place.fieldRect);
    }
    m_saveButton =
        layout::button(this, "bSavePredpr", QStringLiteral("Сохранить"), {584, 408, 75, 25});
    m_editButton =
        layout::button(this, "beditPredpr", QStringLiteral("Редактир."), {584, 64, 75, 25});
    m_cancelButton =
        layout::button(this, "bCancelPredpr", QStringLiteral("Отменить"), {584, 376, 75, 25});
    m_undoNotice = new UndoNotice(this, "Predpr", {16, 458, 697, 25});

    // Room to spare goes to the names and addresses; the buttons keep to the right.
    auto* stretch = new Stretch(this);
    stretch->give({"ePoln", "eKratk", "bvPredpr1", "bvPredpr2", "eJur", "ePocht", "eRuk"},
                  share::kWide);
    stretch->give({"Bevel3", "bSavePredpr", "beditPredpr", "bCancelPredpr"}, share::kRight);
    stretch->give(m_undoNotice, share::kWide);
}

ProducerRecord ProducerPage::record() const
{
    ProducerRecord record;
    for (int i = 0; i < kProducerValueCount; ++i)
        record[i] = fromQ(m_fields[i]->value());
    return record;
}

// The state is set first because updateControls() reads it.
void ProducerPage::setState(State state)
{
    m_state = state;
    updateControls();
    followEditing();
}

std::vector<std::string> ProducerPage::draftOfEntry() const
{
    const ProducerRecord values = record();
    // The first line: which version of "tmp1.1" the entry began from.
    std::vector<std::string> lines = {"base " + m_store.draftBase()};
    lines.insert(lines.end(), values.begin(), values.end());
    return lines;
}

// Goes by the number of lines: as many as there are values, or one more when the first begins with
// "base ". Anything shorter or longer is refused.
bool ProducerPage::draftIsWhole(const std::vector<std::string>& lines) const
{
    // Drafts of earlier versions hold the values alone.
    const size_t values = ProducerRecord().size();
    return lines.size() == values ||
           (lines.size() == values + 1 && lines.front().starts_with("base "));
}

// Needs lines that draftIsWhole() accepts, as fewer lines than values would make the copy start
// before the first one. Counting back from the end skips the "base " line where there is one.
void ProducerPage::openDraft(const std::vector<std::string>& lines)
{
    ProducerRecord values;
    std::copy(lines.end() - static_cast<std::ptrdiff_t>(values.size()), lines.end(),
              values.begin());
    // The draft is judged by the file as it is now: another program may have changed it since
    // the entry was given up.
    if (!showStoredRecord().isOk())
        return;
    // Editing may be refused, and then the stored record stays on display and the draft is not
    // applied.
    reopenEntry(values);
    if (!isEditing())
        return;
    // Drafts of earlier versions do not say what they were made over: an unknown version, which
    // is never taken for the file's.
    const std::string base = lines.size() == values.size()
                                 ? std::string()
                                 : lines.front().substr(std::string_view("base ").size());
    // A first line "base abc" gives "abc" here. The entry stays open with the draft's values
    // whatever the answer; a refusal adds the message.
    if (!m_store.takeDraftOver(base))
        showMessage(this, toQ(entryOverChangedFileMessage(kProducerFileName)));
}

void ProducerPage::updateControls()
{
    const bool editing = m_state == State::Editing;
    EnabledStates states{
        {m_saveButton, editing}, {m_cancelButton, editing}, {m_editButton, !editing}};
    for (FieldEdit* field : m_fields)
        states.emplace_back(field, editing);
    setControlsEnabled(states, editing ? nullptr : m_editButton);
}

// One text drives all three signs: when it is empty, the tooltip and the description are cleared
// and the frame is hidden.
void ProducerPage::showInnHint()
{
    FieldEdit* field = m_fields[kInnLine];
    const QString hint = toQ(innHint(fromQ(field->value())));
    field->setToolTip(hint);
    field->setAccessibleDescription(hint);
    m_innHint->setVisible(!hint.isEmpty());
}

// On failure the user is told here and the fields keep what they held, so callers need only stop.
Status ProducerPage::showStoredRecord()
{
    const Status status = m_store.load();
    if (!status.isOk()) {
        showFailure(this, status);
        return status;
    }
    for (int i = 0; i < kProducerValueCount; ++i)
        m_fields[i]->setValue(toQ(m_store.record()[i]));
    return Status::ok();
}

// Reopening a draft and giving up an entry call showStoredRecord() directly and so do not emit
// sectionChanged() here.
Status ProducerPage::load()
{
    const Status status = showStoredRecord();
    if (status.isOk())
        emit sectionChanged();
    return status;
}

void ProducerPage::finishStartUp()
{
    // setText() replaces the whole caption along with any mnemonic in it, so mnemonics are given
    // out again afterwards.
    m_editButton->setText(m_store.hasFile() ? QStringLiteral("Редактир.") : QStringLiteral("Ввод"));
    giveMnemonics(this);
}

void ProducerPage::startEditing()
{
    // Returns without a result, which is why reopenEntry() and openDraft() ask isEditing()
    // afterwards.
    if (!changesAllowed())
        return;
    setState(State::Editing);
    entryBegun();
    // Comes after setState(), since a disabled field cannot hold the focus.
    m_fields.front()->setFocus();
}

void ProducerPage::saveRecord()
{
    // Read once, so that the values checked are the very ones written.
    const ProducerRecord values = record();
    const std::string missing = missingProducerValues(values);
    const SaveCheck check{missing.empty() ? std::string() : producerRefusal(missing),
                          m_fields.front(), unencodableProducerValue(values)};
    // The caption says a record is on disk, so it changes only once the file is written.
    checkAndSave(
        check, [&] { return m_store.save(values); },
        [this] {
            m_editButton->setText(QStringLiteral("Редактир."));
            giveMnemonics(this);
            setState(State::Browsing);
        });
}

void ProducerPage::cancelEditing()
{
    // Another program may have changed the file, which is then shown.
    giveUpEntry([this] {
        // False leaves the page in the editing state with the typed values still in the fields.
        if (!showStoredRecord().isOk())
            return false;
        setState(State::Browsing);
        return true;
    });
}

void ProducerPage::reopenEntry(const ProducerRecord& values)
{
    // Editing begins before the values go in, so a refused start leaves the fields untouched.
    startEditing();
    if (!isEditing())
        return;
    for (int i = 0; i < kProducerValueCount; ++i)
        m_fields[i]->setValue(toQ(values[i]));
}

void ProducerPage::showPage()
{
    m_editButton->setFocus();
}
