// The producer page: loading "tmp1.1", entering and saving the producer record.
#include "app/main_form.h"

#include "producer/producer_record.h"
#include "widgets/field_edit.h"
#include "widgets/message_box.h"
#include "widgets/text_convert.h"
#include "workfile/directory.h"
#include "workfile/status.h"

#include <QPushButton>

// The order must match kProducerFields, because loading, saving and the checks all pair field,
// value and caption by this index. `index` runs from 0 to kProducerValueCount - 1.
FieldEdit* TMainForm::producerField(int index) const
{
    FieldEdit* const fields[kProducerValueCount] = {ePoln,  eKratk, eINN,   eOKPO, eOKFS,
                                                    eOKATO, eOKONH, eOKOPF, eJur,  ePocht,
                                                    ePhone, eFax,   eMail,  eRuk};
    return fields[index];
}

ProducerRecord TMainForm::producerValues() const
{
    ProducerRecord record;
    for (int i = 0; i < kProducerValueCount; ++i)
        record[i] = fromQ(producerField(i)->value());
    return record;
}

void TMainForm::setProducerFieldsEnabled(bool enabled)
{
    for (int i = 0; i < kProducerValueCount; ++i)
        producerField(i)->setEnabled(enabled);
}

// A file that does not exist counts as success and leaves the fields alone. They are filled after
// the whole record has been read, so a failed read changes none of them.
bool TMainForm::LoadPredpr()
{
    if (!entryExists(kProducerFileName))
        return true;
    ProducerRecord record;
    const Status status = readProducerFile(record);
    if (!report(status))
        return false;
    for (int i = 0; i < kProducerValueCount; ++i)
        producerField(i)->setValue(toQ(record[i]));
    return true;
}

void TMainForm::beditPredprClick()
{
    setProducerFieldsEnabled(true);
    bSavePredpr->setEnabled(true);
    beditPredpr->setEnabled(false);
    PredprEditing = true;
    // Has to follow the enabling above, since Qt gives no focus to a disabled widget.
    ePoln->setFocus();
}

// Each early return leaves the fields enabled and PredprEditing set, so the user can correct the
// values and save again. Editing ends once the file is written.
void TMainForm::bSavePredprClick()
{
    const ProducerRecord record = producerValues();
    const std::string missing = missingProducerValues(record);
    if (!missing.empty()) {
        showMessage(this, toQ(producerRefusal(missing)));
        ePoln->setFocus();
        return;
    }
    if (!refuseUnencodable(unencodableProducerValue(record)))
        return;
    // The caption says a record is on disk, so it changes only once the file is written.
    if (!report(writeProducerFile(record)))
        return;
    beditPredpr->setText(QStringLiteral("Редактир."));
    PredprChange();
    setProducerFieldsEnabled(false);
    bSavePredpr->setEnabled(false);
    beditPredpr->setEnabled(true);
    PredprEditing = false;
}

void TMainForm::tsPredprShow()
{
    // During editing this button is disabled, so the call has no effect then.
    beditPredpr->setFocus();
}
