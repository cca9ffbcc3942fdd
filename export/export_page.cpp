// The export page: the previews of the three sections.
#include "app/main_form.h"

#include "export/previews.h"
#include "widgets/read_only_memo.h"
#include "widgets/text_convert.h"
#include "workfile/status.h"

namespace {

QStringList toLines(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const auto& line : lines)
        texts << toQ(line);
    return texts;
}

} // namespace

void TMainForm::PredprChange()
{
    const QStringList lines = toLines(producerPreview(producerValues()));
    for (int i = 0; i < lines.size(); ++i)
        mOutPredpr->setLine(i, lines[i]);
}

bool TMainForm::othodChange()
{
    std::vector<std::string> lines;
    const Status status = wastePreview(lines);
    moutothod->setLines(toLines(lines));
    return report(status);
}

void TMainForm::perchange() { moutper->setLines(toLines(consumptionPreview(perEntries()))); }
