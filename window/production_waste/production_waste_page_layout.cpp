// The controls of the production-waste page, built in their tab order.
#include "window/production_waste/production_waste_page.h"

#include "window/widgets/completion_list.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/layout.h"
#include "window/widgets/mode_combo.h"
#include "window/widgets/string_grid.h"

#include <QLabel>
#include <QPushButton>

void ProductionWastePage::buildControls()
{
    using layout::button;
    using layout::label;
    using layout::textField;
    label(this, "lOthod", QStringLiteral("Сведения об отходах производства"), {16, 0, 180, 13});
    layout::frame(this, "bvOthod1", layout::FrameKind::BottomLine, {16, 128, 745, 10});
    label(this, "lName", QStringLiteral("Наименование отхода"), {16, 144, 113, 13});
    label(this, "lKodFKKO", QStringLiteral("Код отхода по ФККО"), {16, 184, 107, 13});
    label(this, "lNameFKKO", QStringLiteral("Наименование отхода по ФККО"), {136, 184, 164, 13});
    label(this, "lAgr", QStringLiteral("Агрегатное состояние"), {16, 224, 114, 13});
    label(this, "lForm", QStringLiteral("Физическая форма"), {184, 224, 101, 13});
    label(this, "lProc", QStringLiteral("Отходообразующий процесс"), {16, 264, 145, 13});
    label(this, "lSvva", QStringLiteral("Опасные свойства"), {16, 304, 96, 13});
    label(this, "lKlass", QStringLiteral("Класс опасности"), {16, 392, 87, 13});
    label(this, "lSostav", QStringLiteral("Состав отхода"), {368, 144, 73, 13});
    label(this, "lVvo", QStringLiteral("Наименование вещества"), {384, 272, 129, 13});
    label(this, "lKolvo", QStringLiteral("Количество"), {384, 312, 59, 13});
    label(this, "lUnit", QStringLiteral("Единица измерения"), {384, 352, 102, 13});
    layout::frame(this, "Bevel4", layout::FrameKind::LeftLine, {360, 146, 2, 327});

    m_removeHazardPropertyButton =
        button(this, "bdelsvva", QStringLiteral("Удалить"), false, {184, 352, 75, 25});
    m_recordList = layout::grid(this, "sgOthod", 1, 705, true, {32, 16, 593, 105});
    m_recordList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_newRecordButton = button(this, "bNewOthod", QStringLiteral("Новый"), true, {640, 16, 75, 25});
    m_editRecordButton =
        button(this, "bEditOthod", QStringLiteral("Редактир."), false, {640, 48, 75, 25});
    m_deleteRecordButton =
        button(this, "bDelOth", QStringLiteral("Удалить"), false, {640, 80, 75, 25});
    m_nameEdit =
        textField(this, "eName", QStringLiteral("Наименование отхода"), {32, 160, 313, 21});
    m_fkkoCodeEdit = layout::digitField(this, "eKodFKKO", 9, QStringLiteral("Код отхода по ФККО"),
                                        {32, 200, 73, 21});
    m_fkkoNameEdit = textField(this, "eNameFKKO", QStringLiteral("Наименование отхода по ФККО"),
                               {144, 200, 201, 21});
    m_aggregateStateBox = layout::combo(
        this, "cbagr",
        {QStringLiteral("Твердое"), QStringLiteral("Жидкое"), QStringLiteral("Газообразное")},
        QStringLiteral("Агрегатное состояние"), {32, 240, 145, 21});
    m_physicalFormBox = layout::combo(this, "cbform",
                                      {QStringLiteral("Порошок"), QStringLiteral("Пыль"),
                                       QStringLiteral("Паста"), QStringLiteral("Шлам"),
                                       QStringLiteral("Суспензия"), QStringLiteral("другое")},
                                      QStringLiteral("Физическая форма"), {200, 240, 145, 21});
    m_processEdit =
        textField(this, "eProc", QStringLiteral("Отходообразующий процесс"), {32, 280, 313, 21});
    m_hazardPropertyBox =
        layout::combo(this, "cbsvva",
                      {QStringLiteral("Пожароопасность"), QStringLiteral("Взрывоопасность"),
                       QStringLiteral("Коррозионность"), QStringLiteral("другое")},
                      QStringLiteral("Опасные свойства"), {184, 320, 161, 21});
    m_addHazardPropertyButton =
        button(this, "baddsvva", QStringLiteral("Добавить"), false, {272, 352, 75, 25});
    QStringList classes;
    for (const char* name : kHazardClassNames)
        classes << QString::fromUtf8(name);
    m_hazardClassBox = layout::combo(this, "cbklass", classes, QStringLiteral("Класс опасности"),
                                     {32, 408, 313, 21});
    m_hazardClassValue =
        textField(this, "eKlass", QStringLiteral("Класс опасности"), {32, 408, 313, 21});
    m_hazardClassBox->raise(); // the value field lies under its combo box and is never seen
    // Aggregate state and hazard class are chosen from their lists only; a stored text that
    // is no item is shown, but cannot be typed over.
    m_aggregateStateBox->setTypingAllowed(false);
    m_hazardClassBox->setTypingAllowed(false);
    m_componentList = layout::grid(this, "sgSostav", 3, 300, false, {384, 160, 249, 97});
    m_componentList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_newComponentButton =
        button(this, "bNewSostav", QStringLiteral("Добавить"), false, {640, 160, 75, 25});
    m_editComponentButton =
        button(this, "bEditSostav", QStringLiteral("Редактир."), false, {640, 192, 75, 25});
    m_deleteComponentButton =
        button(this, "bdelsost", QStringLiteral("Удалить"), false, {640, 224, 74, 25});
    m_substanceEdit =
        textField(this, "eVvo", QStringLiteral("Наименование вещества"), {400, 288, 233, 21});
    m_quantityEdit = textField(this, "eKolvo", QStringLiteral("Количество"), {400, 328, 121, 21});
    m_saveComponentButton =
        button(this, "bAddSostav", QStringLiteral("Сохранить"), false, {560, 328, 115, 25});
    m_cancelComponentButton =
        button(this, "bDelSostav", QStringLiteral("Отменить"), false, {560, 360, 113, 25});
    m_saveRecordButton =
        button(this, "bSaveOthod", QStringLiteral("Сохранить"), false, {72, 440, 105, 25});
    m_cancelRecordButton =
        button(this, "bDelOthod", QStringLiteral("Отменить"), false, {200, 440, 105, 25});
    m_aggregateStateValue =
        textField(this, "eAgr", QStringLiteral("Агрегатное состояние"), {32, 280, 127, 21});
    m_physicalFormValue =
        textField(this, "eForm", QStringLiteral("Физическая форма"), {200, 280, 145, 21});
    m_hazardPropertyValue =
        textField(this, "eSvva", QStringLiteral("Опасные свойства"), {184, 320, 161, 21});
    for (QWidget* hidden : {m_aggregateStateValue, m_physicalFormValue, m_hazardPropertyValue})
        hidden->hide();
    m_unitEdit = textField(this, "eUnit", QStringLiteral("Единица измерения"), {400, 368, 121, 21});
    m_unitEdit->setText(QStringLiteral("%"));
    m_hazardPropertyList = layout::grid(this, "sgsvva", 1, 138, false, {32, 320, 145, 65});
    m_hazardPropertyList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_compositionTotalLabel =
        layout::fixedLabel(this, "lSostavTotal", QString(), {384, 258, 249, 13}, Qt::AlignLeft);
    m_fkkoNameCompletions = new CompletionList(m_fkkoNameEdit);
    m_processCompletions = new CompletionList(m_processEdit);
    m_substanceCompletions = new CompletionList(m_substanceEdit);
}

void ProductionWastePage::connectHandlers()
{
    using Page = ProductionWastePage;
    connect(m_recordList, &StringGrid::selectCell, this, &Page::showSelectedRecord);
    connect(m_newRecordButton, &QPushButton::clicked, this, &Page::newRecord);
    connect(m_editRecordButton, &QPushButton::clicked, this, &Page::editRecord);
    connect(m_saveRecordButton, &QPushButton::clicked, this, &Page::saveRecord);
    connect(m_cancelRecordButton, &QPushButton::clicked, this, &Page::cancelRecord);
    connect(m_deleteRecordButton, &QPushButton::clicked, this, &Page::deleteSelectedRecord);
    connect(m_aggregateStateBox, &ModeCombo::userChanged, this, &Page::aggregateStateChanged);
    connect(m_physicalFormBox, &ModeCombo::userChanged, this, &Page::physicalFormChanged);
    connect(m_hazardPropertyBox, &ModeCombo::userChanged, this, &Page::hazardPropertyChanged);
    connect(m_hazardClassBox, &ModeCombo::userChanged, this, &Page::hazardClassChanged);
    connect(m_addHazardPropertyButton, &QPushButton::clicked, this, &Page::addHazardProperty);
    connect(m_removeHazardPropertyButton, &QPushButton::clicked, this, &Page::removeHazardProperty);
    connect(m_componentList, &StringGrid::selectCell, this, &Page::showSelectedComponent);
    connect(m_newComponentButton, &QPushButton::clicked, this, &Page::newComponent);
    connect(m_editComponentButton, &QPushButton::clicked, this, &Page::editComponent);
    connect(m_saveComponentButton, &QPushButton::clicked, this, &Page::saveComponent);
    connect(m_cancelComponentButton, &QPushButton::clicked, this, &Page::cancelComponent);
    connect(m_deleteComponentButton, &QPushButton::clicked, this, &Page::deleteComponent);
    QAbstractItemModel* composition = m_componentList->model();
    connect(composition, &QAbstractItemModel::dataChanged, this, &Page::showCompositionTotal);
    connect(composition, &QAbstractItemModel::rowsRemoved, this, &Page::showCompositionTotal);
}
