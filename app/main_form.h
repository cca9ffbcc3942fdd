#pragma once

#include "consumption_waste/consumption_file.h"
#include "producer/producer_record.h"
#include "production_waste/record_file.h"

#include <QString>
#include <QWidget>

class DigitEdit;
class FieldEdit;
class GuardedTabWidget;
class ModeCombo;
class QFrame;
class QLabel;
class QPushButton;
class ReadOnlyMemo;
class Status;
class StringGrid;

// The program's one window. Its controls are the model: pages hold what is shown and entered,
// working files hold what is saved. Handlers live beside the subsystem they belong to.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    // The mode text of a new entry on each page; any other mode text means changing one.
    static inline const QString kNewMode = QStringLiteral("New");

    // Form state shared by the pages.
    bool PredprSaved = false;
    bool OthodSaved = false;
    bool PerSaved = false;
    bool PredprEditing = false;
    bool OthodEditing = false;
    bool PerEditing = false;
    QString OthodMode;
    QString SostavMode;
    QString PerMode;
    QString agrMode;
    QString formMode;
    QString svvaMode;
    QString klassMode;

    GuardedTabWidget* PageControl1;
    QWidget* tsPredpr;
    QWidget* tsOthod;
    QWidget* tsPer;
    QWidget* tsOutput;
    QWidget* tsHelp;
    QWidget* tsAbout;

    // Producer page.
    FieldEdit* ePoln;
    FieldEdit* eKratk;
    DigitEdit* eINN;
    DigitEdit* eOKPO;
    DigitEdit* eOKFS;
    DigitEdit* eOKATO;
    DigitEdit* eOKONH;
    DigitEdit* eOKOPF;
    FieldEdit* eJur;
    FieldEdit* ePocht;
    FieldEdit* ePhone;
    FieldEdit* eFax;
    FieldEdit* eMail;
    FieldEdit* eRuk;
    QPushButton* bSavePredpr;
    QPushButton* beditPredpr;

    // Production-waste page.
    QPushButton* bdelsvva;
    StringGrid* sgOthod;
    QPushButton* bNewOthod;
    QPushButton* bEditOthod;
    QPushButton* bDelOth;
    FieldEdit* eName;
    DigitEdit* eKodFKKO;
    FieldEdit* eNameFKKO;
    ModeCombo* cbagr;
    ModeCombo* cbform;
    FieldEdit* eProc;
    ModeCombo* cbsvva;
    QPushButton* baddsvva;
    ModeCombo* cbklass;
    FieldEdit* eKlass;
    StringGrid* sgSostav;
    QPushButton* bNewSostav;
    QPushButton* bEditSostav;
    QPushButton* bdelsost;
    FieldEdit* eVvo;
    FieldEdit* eKolvo;
    QPushButton* bAddSostav;
    QPushButton* bDelSostav;
    QPushButton* bSaveOthod;
    QPushButton* bDelOthod;
    FieldEdit* eAgr;
    FieldEdit* eForm;
    FieldEdit* eSvva;
    FieldEdit* eUnit;
    StringGrid* sgsvva;

    // Consumption-waste page.
    StringGrid* sgPer;
    QPushButton* bNewPer;
    QPushButton* bEditPer;
    QPushButton* bDelPer;
    DigitEdit* eKodPer;
    FieldEdit* eNamePer;
    QPushButton* bSavePer;
    QPushButton* bCancelPer;

    // Export page.
    ReadOnlyMemo* mOutPredpr;
    ReadOnlyMemo* moutper;
    ReadOnlyMemo* moutothod;
    QPushButton* ballsave;

    // Help page.
    ReadOnlyMemo* Memo1;

    // Start-up and the page-change guard.
    void FormCreate();
    bool PageControl1Changing(int from, int to) const;

    // Producer page.
    bool LoadPredpr();
    void beditPredprClick();
    void bSavePredprClick();
    void tsPredprShow();

    // Production-waste page.
    bool LoadOthodList();
    bool LoadOthodRecord(int number);
    void sgOthodSelectCell(int row);
    void tsOthodShow();
    void bNewOthodClick();
    void bEditOthodClick();
    void bSaveOthodClick();
    void bDelOthodClick();
    void cbagrChange();
    void cbformChange();
    void cbsvvaChange();
    void cbklassChange();
    void baddsvvaClick();
    void bdelsvvaClick();
    void bDelOthClick();
    void bNewSostavClick();
    void bEditSostavClick();
    void bAddSostavClick();
    void bDelSostavClick();
    void bdelsostClick();
    void sgSostavSelectCell(int row);

    // Consumption-waste page.
    bool LoadPerList();
    void sgPerSelectCell(int row);
    void bNewPerClick();
    void bEditPerClick();
    void bSavePerClick();
    void bCancelPerClick();
    void bDelPerClick();
    void tsPerShow();

    // Export page.
    void PredprChange();
    bool othodChange();
    void perchange();
    void ballsaveClick();

private:
    void buildLayout();
    void buildProducerPage();
    void buildProductionWastePage();
    void buildConsumptionWastePage();
    void buildExportPage();
    void buildHelpPage();
    void buildAboutPage();
    void connectHandlers();

    // Shows a file failure in the error box; true when there was none.
    bool report(const Status& status);
    // Refuses a save when a value cannot be written in Windows-1251; true when all fit.
    bool refuseUnencodable(const std::string& name);

    FieldEdit* producerField(int index) const;
    void setRecordControlsEnabled(bool enabled);
    void blankRecord();
    bool firstComponentPresent() const;
    // Substance and quantity of the composition row in their fields, and "%" as the unit.
    void showComponent(int row);
    void setComponentEntry(bool entering);
    RecordFile recordOnPage() const;
    std::vector<ConsumptionEntry> perEntries() const;
    void showPerEntries(const std::vector<ConsumptionEntry>& entries);
    bool reloadPerList();
    void setPerListButtons(bool enabled);
    void setPerFieldsEnabled(bool enabled);
    ProducerRecord producerValues() const;
    void setProducerFieldsEnabled(bool enabled);
};
