// The controls of the production-waste page, built in their tab order.
#include "production_waste/production_waste_page.h"

#include "widgets/completion_list.h"
#include "widgets/field_edit.h"
#include "widgets/layout.h"
#include "widgets/mode_combo.h"
#include "widgets/string_grid.h"

#include <QLabel>
#include <QPushButton>

// Qt appends each new child to the focus chain and stacks it above its siblings, so the order of
// these calls sets both how Tab moves and which of two overlapping controls is seen. The braces
// give left, top, width and height.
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

    // Created ahead of the list of records, though it stands far below it, which puts it before
    // sgOthod in the tab order.
    bdelsvva = button(this, "bdelsvva", QStringLiteral("Удалить"), false, {184, 352, 75, 25});
    sgOthod = layout::grid(this, "sgOthod", 1, 705, true, {32, 16, 593, 105});
    sgOthod->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bNewOthod = button(this, "bNewOthod", QStringLiteral("Новый"), true, {640, 16, 75, 25});
    bEditOthod = button(this, "bEditOthod", QStringLiteral("Редактир."), false, {640, 48, 75, 25});
    bDelOth = button(this, "bDelOth", QStringLiteral("Удалить"), false, {640, 80, 75, 25});
    eName = textField(this, "eName", QStringLiteral("Наименование отхода"), {32, 160, 313, 21});
    // The 9 is the length of a code, which the data check also demands.
    eKodFKKO = layout::digitField(this, "eKodFKKO", 9, QStringLiteral("Код отхода по ФККО"),
                                  {32, 200, 73, 21});
    eNameFKKO = textField(this, "eNameFKKO", QStringLiteral("Наименование отхода по ФККО"),
                          {144, 200, 201, 21});
    cbagr = layout::combo(
        this, "cbagr",
        {QStringLiteral("Твердое"), QStringLiteral("Жидкое"), QStringLiteral("Газообразное")},
        QStringLiteral("Агрегатное состояние"), {32, 240, 145, 21});
    // The last item, "другое", is what m_formManual refers to; cbagr offers no such item, so its
    // flag is never set.
    cbform = layout::combo(this, "cbform",
                           {QStringLiteral("Порошок"), QStringLiteral("Пыль"),
                            QStringLiteral("Паста"), QStringLiteral("Шлам"),
                            QStringLiteral("Суспензия"), QStringLiteral("другое")},
                           QStringLiteral("Физическая форма"), {200, 240, 145, 21});
    eProc =
        textField(this, "eProc", QStringLiteral("Отходообразующий процесс"), {32, 280, 313, 21});
    cbsvva = layout::combo(this, "cbsvva",
                           {QStringLiteral("Пожароопасность"), QStringLiteral("Взрывоопасность"),
                            QStringLiteral("Коррозионность"), QStringLiteral("другое")},
                           QStringLiteral("Опасные свойства"), {184, 320, 161, 21});
    baddsvva = button(this, "baddsvva", QStringLiteral("Добавить"), false, {272, 352, 75, 25});
    // The names come from the table kHazardClassNames in its own order, decoded from UTF-8, so box
    // item and table index agree.
    QStringList classes;
    for (const char* name : kHazardClassNames)
        classes << QString::fromUtf8(name);
    cbklass = layout::combo(this, "cbklass", classes, QStringLiteral("Класс опасности"),
                            {32, 408, 313, 21});
    // Has the very rectangle of cbklass and, being created later, would cover it without the raise
    // that follows.
    eKlass = textField(this, "eKlass", QStringLiteral("Класс опасности"), {32, 408, 313, 21});
    cbklass->raise(); // the value field lies under its combo box and is never seen
    // Aggregate state and hazard class are chosen from their lists only; a stored text that
    // is no item is shown, but cannot be typed over.
    cbagr->setTypingAllowed(false);
    cbklass->setTypingAllowed(false);
    // The three columns hold substance, quantity and unit; bAddSostavClick writes them by
    // position, and showComponent reads the first two the same way.
    sgSostav = layout::grid(this, "sgSostav", 3, 300, false, {384, 160, 249, 97});
    sgSostav->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bNewSostav = button(this, "bNewSostav", QStringLiteral("Добавить"), false, {640, 160, 75, 25});
    bEditSostav =
        button(this, "bEditSostav", QStringLiteral("Редактир."), false, {640, 192, 75, 25});
    bdelsost = button(this, "bdelsost", QStringLiteral("Удалить"), false, {640, 224, 74, 25});
    eVvo = textField(this, "eVvo", QStringLiteral("Наименование вещества"), {400, 288, 233, 21});
    eKolvo = textField(this, "eKolvo", QStringLiteral("Количество"), {400, 328, 121, 21});
    // This pair ends the entry of a component, the pair below with the same captions that of the
    // whole record. setComponentEntry gives the two pairs opposite states.
    bAddSostav =
        button(this, "bAddSostav", QStringLiteral("Сохранить"), false, {560, 328, 115, 25});
    bDelSostav = button(this, "bDelSostav", QStringLiteral("Отменить"), false, {560, 360, 113, 25});
    bSaveOthod = button(this, "bSaveOthod", QStringLiteral("Сохранить"), false, {72, 440, 105, 25});
    bDelOthod = button(this, "bDelOthod", QStringLiteral("Отменить"), false, {200, 440, 105, 25});
    eAgr = textField(this, "eAgr", QStringLiteral("Агрегатное состояние"), {32, 280, 127, 21});
    eForm = textField(this, "eForm", QStringLiteral("Физическая форма"), {200, 280, 145, 21});
    eSvva = textField(this, "eSvva", QStringLiteral("Опасные свойства"), {184, 320, 161, 21});
    // eAgr and eForm lie on top of eProc, which runs from x 32 to 345 at y 280, and eSvva has the
    // rectangle of cbsvva. Left visible, they would cover controls the user works with.
    for (QWidget* hidden : {eAgr, eForm, eSvva})
        hidden->hide();
    eUnit = textField(this, "eUnit", QStringLiteral("Единица измерения"), {400, 368, 121, 21});
    // Gives the unit before any row has been shown. Later showComponent puts the same "%" back,
    // and bAddSostavClick stores what stands here.
    eUnit->setText(QStringLiteral("%"));
    sgsvva = layout::grid(this, "sgsvva", 1, 138, false, {32, 320, 145, 65});
    sgsvva->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fits the gap between the grid, which ends at y 257, and the label lVvo at y 272: 258 plus 13
    // is 271. The text stays blank until showCompositionTotal first runs.
    lSostavTotal =
        layout::fixedLabel(this, "lSostavTotal", QString(), {384, 258, 249, 13}, Qt::AlignLeft);
    // Each list is built on an existing field, so these lines have to follow the creation of
    // eNameFKKO, eProc and eVvo.
    m_fkkoNameCompletions = new CompletionList(eNameFKKO);
    m_processCompletions = new CompletionList(eProc);
    m_substanceCompletions = new CompletionList(eVvo);
}

// Has to run after buildControls: the control pointers have no initial value in the class, and
// connect needs the built objects. A slot may take fewer arguments than its signal sends; Qt drops
// the rest, such as the checked state of clicked.
void ProductionWastePage::connectHandlers()
{
    using Page = ProductionWastePage;
    connect(sgOthod, &StringGrid::selectCell, this, &Page::sgOthodSelectCell);
    connect(bNewOthod, &QPushButton::clicked, this, &Page::bNewOthodClick);
    connect(bEditOthod, &QPushButton::clicked, this, &Page::bEditOthodClick);
    connect(bSaveOthod, &QPushButton::clicked, this, &Page::bSaveOthodClick);
    connect(bDelOthod, &QPushButton::clicked, this, &Page::bDelOthodClick);
    connect(bDelOth, &QPushButton::clicked, this, &Page::bDelOthClick);
    connect(cbagr, &ModeCombo::userChanged, this, &Page::cbagrChange);
    connect(cbform, &ModeCombo::userChanged, this, &Page::cbformChange);
    connect(cbsvva, &ModeCombo::userChanged, this, &Page::cbsvvaChange);
    connect(cbklass, &ModeCombo::userChanged, this, &Page::cbklassChange);
    connect(baddsvva, &QPushButton::clicked, this, &Page::baddsvvaClick);
    connect(bdelsvva, &QPushButton::clicked, this, &Page::bdelsvvaClick);
    connect(sgSostav, &StringGrid::selectCell, this, &Page::sgSostavSelectCell);
    connect(bNewSostav, &QPushButton::clicked, this, &Page::bNewSostavClick);
    connect(bEditSostav, &QPushButton::clicked, this, &Page::bEditSostavClick);
    connect(bAddSostav, &QPushButton::clicked, this, &Page::bAddSostavClick);
    connect(bDelSostav, &QPushButton::clicked, this, &Page::bDelSostavClick);
    connect(bdelsost, &QPushButton::clicked, this, &Page::bdelsostClick);
    // Listening to the grid's model keeps the total current whichever handler writes a cell, so
    // none of them has to call showCompositionTotal. An added row needs no signal, since it counts
    // for nothing until its cells are set.
    QAbstractItemModel* composition = sgSostav->model();
    connect(composition, &QAbstractItemModel::dataChanged, this, &Page::showCompositionTotal);
    // Covers the removal of a component, which changes the sum without changing a remaining cell.
    connect(composition, &QAbstractItemModel::rowsRemoved, this, &Page::showCompositionTotal);
}
