#include "window/producer/producer_page.h"

#include "core/producer/inn_check.h"
#include "core/workfile/directory.h"
#include "core/workfile/status.h"
#include "core/workfile/text.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/layout.h"
#include "window/widgets/message_box.h"
#include "window/widgets/text_convert.h"

#include <QFrame>
#include <QPushButton>

namespace {

QRect rectOf(const PagePlace& p)
{
    return {p.left, p.top, p.width, p.height};
}

} // namespace

ProducerPage::ProducerPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsPredpr"));
    using layout::FrameKind;
    layout::frame(this, "bvPredpr1", FrameKind::Outline, {16, 120, 481, 105}); // the codes
    layout::frame(this, "bvPredpr2", FrameKind::Outline, {16, 248, 481, 153}); // addresses
    layout::frame(this, "Bevel3", FrameKind::Box, {536, 32, 177, 417});        // the buttons
    const PagePlace inn = kProducerFields[kInnLine].fieldPlace;
    m_innHint = new QFrame(this);
    m_innHint->setObjectName(QStringLiteral("innHint"));
    m_innHint->setGeometry(inn.left - 2, inn.top - 2, inn.width + 4, inn.height + 4);
    m_innHint->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_innHint->setLineWidth(2);
    QPalette red = m_innHint->palette();
    red.setColor(QPalette::WindowText, QColor(0xc0, 0x1c, 0x1c));
    m_innHint->setPalette(red);
    m_innHint->hide();
    for (int i = 0; i < kProducerValueCount; ++i) {
        const ProducerField& f = kProducerFields[i];
        const QString caption = QString::fromUtf8(f.label);
        layout::label(this, f.labelName, caption, rectOf(f.labelPlace));
        m_fields[i] =
            f.digits > 0
                ? layout::digitField(this, f.control, f.digits, caption, rectOf(f.fieldPlace))
                : layout::textField(this, f.control, caption, rectOf(f.fieldPlace));
    }
    m_saveButton =
        layout::button(this, "bSavePredpr", QStringLiteral("Сохранить"), false, {584, 408, 75, 25});
    m_editButton =
        layout::button(this, "beditPredpr", QStringLiteral("Редактир."), true, {584, 64, 75, 25});
    connect(m_fields[kInnLine], &QLineEdit::textChanged, this, &ProducerPage::showInnHint);
    connect(m_editButton, &QPushButton::clicked, this, &ProducerPage::startEditing);
    connect(m_saveButton, &QPushButton::clicked, this, &ProducerPage::saveRecord);
}

ProducerRecord ProducerPage::record() const
{
    ProducerRecord record;
    for (int i = 0; i < kProducerValueCount; ++i)
        record[i] = fromQ(m_fields[i]->value());
    return record;
}

void ProducerPage::showInnHint()
{
    FieldEdit* field = m_fields[kInnLine];
    const QString hint = toQ(innHint(fromQ(field->value())));
    field->setToolTip(hint);
    field->setAccessibleDescription(hint);
    m_innHint->setVisible(!hint.isEmpty());
}

void ProducerPage::setFieldsEnabled(bool enabled)
{
    for (FieldEdit* field : m_fields)
        field->setEnabled(enabled);
}

Status ProducerPage::load()
{
    if (!entryExists(kProducerFileName))
        return Status::ok();
    ProducerRecord record;
    const Status status = readProducerFile(record);
    if (!reportFailure(this, status))
        return status;
    for (int i = 0; i < kProducerValueCount; ++i)
        m_fields[i]->setValue(toQ(record[i]));
    return status;
}

void ProducerPage::refuseChanges(const std::string& unreadFile)
{
    m_lock.lock(sectionNotLoadedMessage(unreadFile));
}

void ProducerPage::showWhetherStored()
{
    m_editButton->setText(entryExists(kProducerFileName) ? QStringLiteral("Редактир.")
                                                         : QStringLiteral("Ввод"));
}

void ProducerPage::startEditing()
{
    if (!m_lock.allows(this))
        return;
    setFieldsEnabled(true);
    m_saveButton->setEnabled(true);
    m_editButton->setEnabled(false);
    m_editing = true;
    m_fields.front()->setFocus();
}

void ProducerPage::saveRecord()
{
    const ProducerRecord values = record();
    const std::string missing = missingProducerValues(values);
    if (!missing.empty()) {
        showMessage(this, toQ(producerRefusal(missing)));
        m_fields.front()->setFocus();
        return;
    }
    if (!refuseUnencodable(this, unencodableProducerValue(values)))
        return;
    // The caption says a record is on disk, so it changes only once the file is written.
    if (!reportFailure(this, writeProducerFile(values)))
        return;
    m_editButton->setText(QStringLiteral("Редактир."));
    emit saved(values);
    setFieldsEnabled(false);
    m_saveButton->setEnabled(false);
    m_editButton->setEnabled(true);
    m_editing = false;
}

void ProducerPage::showPage()
{
    m_editButton->setFocus();
}
