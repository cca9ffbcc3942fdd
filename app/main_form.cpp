#include "app/main_form.h"

#include "widgets/guarded_tab_widget.h"
#include "widgets/message_box.h"
#include "widgets/mode_combo.h"
#include "widgets/string_grid.h"
#include "widgets/text_convert.h"
#include "workfile/directory.h"
#include "workfile/status.h"
#include "workfile/text.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

TMainForm::TMainForm(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildLayout();
    connectHandlers();
    FormCreate();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TMainForm::connectHandlers()
{
    PageControl1->setChangeGuard(
        [this](int from, int to) { return PageControl1Changing(from, to); });
    connect(PageControl1, &GuardedTabWidget::pageShown, this, [this](int index) {
        QWidget* shown = PageControl1->widget(index);
        if (shown == tsPredpr)
            tsPredprShow();
        else if (shown == tsOthod)
            tsOthodShow();
        else if (shown == tsPer)
            tsPerShow();
    });
    connect(beditPredpr, &QPushButton::clicked, this, &TMainForm::beditPredprClick);
    connect(bSavePredpr, &QPushButton::clicked, this, &TMainForm::bSavePredprClick);

    connect(sgOthod, &StringGrid::selectCell, this, &TMainForm::sgOthodSelectCell);
    connect(bNewOthod, &QPushButton::clicked, this, &TMainForm::bNewOthodClick);
    connect(bEditOthod, &QPushButton::clicked, this, &TMainForm::bEditOthodClick);
    connect(bSaveOthod, &QPushButton::clicked, this, &TMainForm::bSaveOthodClick);
    connect(bDelOthod, &QPushButton::clicked, this, &TMainForm::bDelOthodClick);
    connect(cbagr, &ModeCombo::userChanged, this, &TMainForm::cbagrChange);
    connect(cbform, &ModeCombo::userChanged, this, &TMainForm::cbformChange);
    connect(cbsvva, &ModeCombo::userChanged, this, &TMainForm::cbsvvaChange);
    connect(cbklass, &ModeCombo::userChanged, this, &TMainForm::cbklassChange);
    connect(baddsvva, &QPushButton::clicked, this, &TMainForm::baddsvvaClick);
    connect(bdelsvva, &QPushButton::clicked, this, &TMainForm::bdelsvvaClick);
    connect(bDelOth, &QPushButton::clicked, this, &TMainForm::bDelOthClick);
    connect(sgSostav, &StringGrid::selectCell, this, &TMainForm::sgSostavSelectCell);
    connect(bNewSostav, &QPushButton::clicked, this, &TMainForm::bNewSostavClick);
    connect(bEditSostav, &QPushButton::clicked, this, &TMainForm::bEditSostavClick);
    connect(bAddSostav, &QPushButton::clicked, this, &TMainForm::bAddSostavClick);
    connect(bDelSostav, &QPushButton::clicked, this, &TMainForm::bDelSostavClick);
    connect(bdelsost, &QPushButton::clicked, this, &TMainForm::bdelsostClick);

    connect(sgPer, &StringGrid::selectCell, this, &TMainForm::sgPerSelectCell);
    connect(bNewPer, &QPushButton::clicked, this, &TMainForm::bNewPerClick);
    connect(bEditPer, &QPushButton::clicked, this, &TMainForm::bEditPerClick);
    connect(bSavePer, &QPushButton::clicked, this, &TMainForm::bSavePerClick);
    connect(bCancelPer, &QPushButton::clicked, this, &TMainForm::bCancelPerClick);
    connect(bDelPer, &QPushButton::clicked, this, &TMainForm::bDelPerClick);

    connect(ballsave, &QPushButton::clicked, this, &TMainForm::ballsaveClick);
}

void TMainForm::FormCreate()
{
    // Each step needs the one before; a file failure leaves the rest undone.
    if (!LoadPredpr())
        return;
    PredprChange();
    if (!LoadOthodList() || !othodChange() || !LoadPerList())
        return;
    perchange();
    sgPer->setColumnWidth(1, 550);
    beditPredpr->setText(entryExists(kProducerFileName) ? QStringLiteral("Редактир.")
                                                        : QStringLiteral("Ввод"));
    agrMode = formMode = svvaMode = klassMode = QStringLiteral("0");
}

bool TMainForm::PageControl1Changing(int from, int /*to*/) const
{
    const QWidget* leaving = PageControl1->widget(from);
    if (leaving == tsPredpr && PredprEditing)
        return false;
    if (leaving == tsOthod && OthodEditing)
        return false;
    if (leaving == tsPer && PerEditing)
        return false;
    return true;
}

bool TMainForm::report(const Status& status)
{
    if (status.isOk())
        return true;
    showError(this, toQ(status.text()));
    return false;
}

bool TMainForm::refuseUnencodable(const std::string& name)
{
    if (name.empty())
        return true;
    showMessage(this, toQ(unencodableMessage(name)));
    return false;
}
