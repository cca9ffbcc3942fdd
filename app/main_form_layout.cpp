// The window's controls: names, texts, places, tab order and the states they are created in.
// Focusable controls are created in their page's tab order.
#include "app/main_form.h"

#include "app/help_text.h"
#include "widgets/field_edit.h"
#include "widgets/guarded_tab_widget.h"
#include "widgets/message_box.h"
#include "widgets/mode_combo.h"
#include "widgets/read_only_memo.h"
#include "widgets/string_grid.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

// Names and places a new widget and hands back the same pointer with its own type, so that
// creation, placing and assignment to a typed member fit in one expression. The rectangle is in
// pixels relative to the parent page; no layout manager moves the widget afterwards.
template <typename T> T* place(T* widget, const char* name, QRect rect)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

// A plain label is as wide as its text, whatever the font; labels of a fixed width say so.
QLabel* label(QWidget* page, const char* name, const QString& text, QRect rect)
{
    QLabel* l = place(new QLabel(text, page), name, rect);
    // The size hint replaces the width and height given in the rectangle, so only its top left
    // corner counts. Changing 183 to 300 in a call to this function therefore alters nothing on
    // screen.
    l->adjustSize();
    l->move(rect.topLeft());
    return l;
}

// Keeps the full rectangle and wraps the text inside it, which centring needs: a label shrunk to
// its text would have no spare width to be centred in. Callers pass only the horizontal alignment,
// as the text is pinned to the top here.
QLabel* fixedLabel(QWidget* page, const char* name, const QString& text, QRect rect,
                   Qt::Alignment alignment)
{
    QLabel* l = place(new QLabel(text, page), name, rect);
    l->setWordWrap(true);
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
}

// A sunken outline, panel or single line.
enum class FrameKind { Outline, Box, BottomLine, LeftLine };

void frame(QWidget* page, const char* name, FrameKind kind, QRect rect)
{
    auto* f = place(new QFrame(page), name, rect);
    switch (kind) {
    case FrameKind::Outline: f->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    case FrameKind::Box: f->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case FrameKind::BottomLine:
        f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        // QRect::bottom() is the last row inside the rectangle, so {16, 128, 745, 10} has bottom
        // 137 and the line becomes 2 pixels high from row 136, covering rows 136 and 137.
        f->setGeometry(rect.left(), rect.bottom() - 1, rect.width(), 2);
        break;
    case FrameKind::LeftLine:
        f->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        // Only the left edge is kept, so the width passed in has no effect: the line is always 2
        // pixels wide.
        f->setGeometry(rect.left(), rect.top(), 2, rect.height());
        break;
    }
    // Sends the frame beneath its siblings. Otherwise it would lie over labels created before it
    // and take the mouse from controls in the same area.
    f->lower();
}

// Text and digit fields start disabled; each carries its label's caption for screen readers.
FieldEdit* text(QWidget* page, const char* name, const QString& caption, QRect rect)
{
    auto* edit = place(new FieldEdit(page), name, rect);
    edit->setAccessibleName(caption);
    edit->setEnabled(false);
    return edit;
}

DigitEdit* digits(QWidget* page, const char* name, int positions, const QString& caption,
                  QRect rect)
{
    auto* edit = place(new DigitEdit(positions, page), name, rect);
    edit->setAccessibleName(caption);
    edit->setEnabled(false);
    return edit;
}

QPushButton* button(QWidget* page, const char* name, const QString& caption, bool enabled,
                    QRect rect)
{
    auto* b = place(new QPushButton(caption, page), name, rect);
    // In a QDialog an auto-default button can be pressed by Enter from another control; switching
    // this off rules that out wherever the page is placed.
    b->setAutoDefault(false);
    b->setEnabled(enabled);
    return b;
}

ModeCombo* combo(QWidget* page, const char* name, const QStringList& items, const QString& caption,
                 QRect rect)
{
    auto* c = place(new ModeCombo(items, page), name, rect);
    c->setAccessibleName(caption);
    c->setEnabled(false);
    return c;
}

// Unlike the fields, a grid takes its enabled state from the caller: the two main lists can be
// used at once, while the two grids inside a production record start disabled.
StringGrid* grid(QWidget* page, const char* name, int columns, int columnWidth, bool enabled,
                 QRect rect)
{
    auto* g = place(new StringGrid(columns, columnWidth, page), name, rect);
    g->setEnabled(enabled);
    return g;
}

ReadOnlyMemo* memo(QWidget* page, const char* name, QRect rect)
{
    return place(new ReadOnlyMemo(page), name, rect);
}

QFont sized(QFont font, int points, bool bold)
{
    // The form's font is sized in pixels, and setting a point size replaces that while keeping the
    // font families. The font arrives by value, so the caller's own font stays as it was.
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

// Sets up the window in dependent steps: the font first, then six empty pages, then their
// contents, then the tabs. Each page builder writes into a page member and would meet an
// uninitialised pointer if it ran before the pages were created.
void TMainForm::buildLayout()
{
    setWindowTitle(kAppTitle);
    // The controls stand at fixed pixel positions, so a resizable window would only add empty
    // space or cut them off.
    setFixedSize(736, 513);
    // The nearest match of the classic 8-point dialog font that has Cyrillic letters.
    QFont base;
    base.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // Eight points at 96 dots per inch are 10.67 pixels, rounded to 11. A pixel size keeps the
    // text in step with the pixel rectangles whatever the screen's resolution setting.
    base.setPixelSize(11);
    // Must come before the page builders: the help and about pages derive their larger fonts from
    // font() and would otherwise start from the application's default families.
    setFont(base);

    PageControl1 = place(new GuardedTabWidget(this), "PageControl1", QRect(0, 0, 729, 514));
    // Tabs drawn as buttons, compact enough for all six captions to stand in one row.
    // The sheet stays on the bar: on the page control it would cut the pages off the form's font.
    PageControl1->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 7px; margin: 1px; border: 1px solid palette(mid);"
        " border-radius: 2px; background: palette(button); }"
        "QTabBar::tab:selected { background: palette(midlight); border-style: inset; }"));
    // The page control is the parent from the start, so it owns each page and deletes it; nothing
    // here needs to free them.
    const auto page = [this](const char* name) {
        auto* p = new QWidget(PageControl1);
        p->setObjectName(QString::fromLatin1(name));
        return p;
    };
    tsPredpr = page("tsPredpr");
    tsOthod = page("tsOthod");
    tsPer = page("tsPer");
    tsOutput = page("tsOutput");
    tsHelp = page("tsHelp");
    tsAbout = page("tsAbout");
    buildProducerPage();
    buildProductionWastePage();
    buildConsumptionWastePage();
    buildExportPage();
    buildHelpPage();
    buildAboutPage();
    // The order of these calls fixes both the captions' order and the tab indexes, from 0 for the
    // producer page to 5 for the about page.
    PageControl1->addTab(tsPredpr, QStringLiteral("Производитель отходов"));
    PageControl1->addTab(tsOthod, QStringLiteral("Отходы производства"));
    PageControl1->addTab(tsPer, QStringLiteral("Отходы потребления"));
    PageControl1->addTab(tsOutput, QStringLiteral("Экспортный файл"));
    PageControl1->addTab(tsHelp, QStringLiteral("Помощь"));
    PageControl1->addTab(tsAbout, QStringLiteral("О программе"));
    // A tab widget makes the first page added its current one, so the about page has to be chosen
    // explicitly to greet the user.
    PageControl1->setCurrentWidget(tsAbout);
}

// Labels and frames take no keyboard focus, so they can all be created first without disturbing
// the tab order, which follows the creation of the fields and buttons below. A field moved on
// screen keeps its place in that order unless its line moves too.
void TMainForm::buildProducerPage()
{
    QWidget* p = tsPredpr;
    label(p, "lPoln", QStringLiteral("Полное наименование предприятия"), {16, 16, 183, 13});
    label(p, "lKratk", QStringLiteral("Краткое наименование предприятия"), {16, 64, 187, 13});
    frame(p, "bvPredpr1", FrameKind::Outline, {16, 120, 481, 105});
    label(p, "lINN", QStringLiteral("ИНН"), {24, 128, 24, 13});
    label(p, "lOKPO", QStringLiteral("ОКПО"), {184, 128, 31, 13});
    label(p, "lOKFS", QStringLiteral("ОКФС"), {344, 128, 33, 13});
    label(p, "lOKATO", QStringLiteral("ОКАТО"), {24, 176, 37, 13});
    label(p, "lOKONH", QStringLiteral("ОКОНХ"), {184, 176, 38, 13});
    label(p, "lOKOPF", QStringLiteral("ОКОПФ"), {344, 176, 42, 13});
    frame(p, "bvPredpr2", FrameKind::Outline, {16, 248, 481, 153});
    label(p, "lJur", QStringLiteral("Юридический адрес"), {24, 256, 101, 13});
    label(p, "lPocht", QStringLiteral("Почтовый адрес"), {24, 304, 83, 13});
    label(p, "lPhone", QStringLiteral("Телефон"), {24, 352, 45, 13});
    label(p, "lFax", QStringLiteral("Факс"), {184, 352, 29, 13});
    label(p, "lMail", QStringLiteral("Электронная почта"), {344, 352, 97, 13});
    label(p, "lRuk", QStringLiteral("Руководитель предприятия"), {16, 416, 139, 13});
    frame(p, "Bevel3", FrameKind::Box, {536, 32, 177, 417});

    ePoln = text(p, "ePoln", QStringLiteral("Полное наименование предприятия"), {32, 32, 465, 21});
    eKratk =
        text(p, "eKratk", QStringLiteral("Краткое наименование предприятия"), {32, 88, 465, 21});
    // The number is the count of positions handed to DigitEdit, and differs by code: 12 here, 5
    // and 2 for the next two.
    eINN = digits(p, "eINN", 12, QStringLiteral("ИНН"), {40, 144, 121, 21});
    eOKPO = digits(p, "eOKPO", 5, QStringLiteral("ОКПО"), {200, 144, 121, 21});
    eOKFS = digits(p, "eOKFS", 2, QStringLiteral("ОКФС"), {360, 144, 121, 21});
    eOKATO = digits(p, "eOKATO", 11, QStringLiteral("ОКАТО"), {40, 192, 121, 21});
    eOKONH = digits(p, "eOKONH", 5, QStringLiteral("ОКОНХ"), {200, 192, 121, 21});
    eOKOPF = digits(p, "eOKOPF", 2, QStringLiteral("ОКОПФ"), {360, 192, 121, 21});
    eJur = text(p, "eJur", QStringLiteral("Юридический адрес"), {40, 272, 441, 21});
    ePocht = text(p, "ePocht", QStringLiteral("Почтовый адрес"), {40, 320, 441, 21});
    ePhone = text(p, "ePhone", QStringLiteral("Телефон"), {40, 368, 121, 21});
    eFax = text(p, "eFax", QStringLiteral("Факс"), {200, 368, 121, 21});
    eMail = text(p, "eMail", QStringLiteral("Электронная почта"), {360, 368, 121, 21});
    eRuk = text(p, "eRuk", QStringLiteral("Руководитель предприятия"), {40, 432, 441, 21});
    bSavePredpr = button(p, "bSavePredpr", QStringLiteral("Сохранить"), false, {584, 408, 75, 25});
    // This is the one input control on the page that starts enabled; the fields and the save
    // button stay closed until something enables them.
    beditPredpr = button(p, "beditPredpr", QStringLiteral("Редактир."), true, {584, 64, 75, 25});
}

// Three groups share this page: the record list at the top, the record's fields at the left, and
// its composition at the right. Only the list and the button for a new record start enabled, so
// nothing can be typed before a record is opened.
void TMainForm::buildProductionWastePage()
{
    QWidget* p = tsOthod;
    label(p, "lOthod", QStringLiteral("Сведения об отходах производства"), {16, 0, 180, 13});
    // Passed as a bottom line, this rectangle yields just a 2-pixel rule at rows 136 and 137,
    // between the list above and the field labels that begin at 144.
    frame(p, "bvOthod1", FrameKind::BottomLine, {16, 128, 745, 10});
    label(p, "lName", QStringLiteral("Наименование отхода"), {16, 144, 113, 13});
    label(p, "lKodFKKO", QStringLiteral("Код отхода по ФККО"), {16, 184, 107, 13});
    label(p, "lNameFKKO", QStringLiteral("Наименование отхода по ФККО"), {136, 184, 164, 13});
    label(p, "lAgr", QStringLiteral("Агрегатное состояние"), {16, 224, 114, 13});
    label(p, "lForm", QStringLiteral("Физическая форма"), {184, 224, 101, 13});
    label(p, "lProc", QStringLiteral("Отходообразующий процесс"), {16, 264, 145, 13});
    label(p, "lSvva", QStringLiteral("Опасные свойства"), {16, 304, 96, 13});
    label(p, "lKlass", QStringLiteral("Класс опасности"), {16, 392, 87, 13});
    label(p, "lSostav", QStringLiteral("Состав отхода"), {368, 144, 73, 13});
    label(p, "lVvo", QStringLiteral("Наименование вещества"), {384, 272, 129, 13});
    label(p, "lKolvo", QStringLiteral("Количество"), {384, 312, 59, 13});
    label(p, "lUnit", QStringLiteral("Единица измерения"), {384, 352, 102, 13});
    // The divider stands at 360, between the left-hand fields, which end by 347, and the
    // composition group, which begins at 368.
    frame(p, "Bevel4", FrameKind::LeftLine, {360, 146, 2, 327});

    // Created before the list, this button comes first in the tab order although it stands low on
    // the page. Being disabled at the start, it is skipped then and focus goes to the list.
    bdelsvva = button(p, "bdelsvva", QStringLiteral("Удалить"), false, {184, 352, 75, 25});
    // The column is wider than the grid, 705 against 593 pixels, so it fills the rows to the right
    // edge. With the horizontal bar off below, the overhang does not bring up a scroll bar.
    sgOthod = grid(p, "sgOthod", 1, 705, true, {32, 16, 593, 105});
    sgOthod->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bNewOthod = button(p, "bNewOthod", QStringLiteral("Новый"), true, {640, 16, 75, 25});
    bEditOthod = button(p, "bEditOthod", QStringLiteral("Редактир."), false, {640, 48, 75, 25});
    bDelOth = button(p, "bDelOth", QStringLiteral("Удалить"), false, {640, 80, 75, 25});
    eName = text(p, "eName", QStringLiteral("Наименование отхода"), {32, 160, 313, 21});
    eKodFKKO = digits(p, "eKodFKKO", 9, QStringLiteral("Код отхода по ФККО"), {32, 200, 73, 21});
    eNameFKKO =
        text(p, "eNameFKKO", QStringLiteral("Наименование отхода по ФККО"), {144, 200, 201, 21});
    cbagr =
        combo(p, "cbagr",
              {QStringLiteral("Твердое"), QStringLiteral("Жидкое"), QStringLiteral("Газообразное")},
              QStringLiteral("Агрегатное состояние"), {32, 240, 145, 21});
    // This box and the hazardous-property box end in an item for "other", and typing is not turned
    // off for them as it is for the aggregate state and hazard class.
    cbform = combo(p, "cbform",
                   {QStringLiteral("Порошок"), QStringLiteral("Пыль"), QStringLiteral("Паста"),
                    QStringLiteral("Шлам"), QStringLiteral("Суспензия"), QStringLiteral("другое")},
                   QStringLiteral("Физическая форма"), {200, 240, 145, 21});
    eProc = text(p, "eProc", QStringLiteral("Отходообразующий процесс"), {32, 280, 313, 21});
    cbsvva = combo(p, "cbsvva",
                   {QStringLiteral("Пожароопасность"), QStringLiteral("Взрывоопасность"),
                    QStringLiteral("Коррозионность"), QStringLiteral("другое")},
                   QStringLiteral("Опасные свойства"), {184, 320, 161, 21});
    baddsvva = button(p, "baddsvva", QStringLiteral("Добавить"), false, {272, 352, 75, 25});
    cbklass = combo(p, "cbklass",
                    {QStringLiteral("Не определен"), QStringLiteral("Чрезвычайно опасные"),
                     QStringLiteral("Высокоопасные"), QStringLiteral("Умеренно опасные"),
                     QStringLiteral("Малоопасные"), QStringLiteral("Практически неопасные")},
                    QStringLiteral("Класс опасности"), {32, 408, 313, 21});
    // Shares the exact rectangle of cbklass and is created after it, so by default it would be
    // stacked on top and cover the combo box. Raising the combo box reverses that.
    eKlass = text(p, "eKlass", QStringLiteral("Класс опасности"), {32, 408, 313, 21});
    cbklass->raise(); // the value field lies under its combo box and is never seen
    // Aggregate state and hazard class are chosen from their lists only; a stored text that
    // is no item is shown, but cannot be typed over.
    cbagr->setTypingAllowed(false);
    cbklass->setTypingAllowed(false);
    // Each of the three columns is 300 pixels wide in a grid of 249, so the first one fills the
    // view and the other two lie beyond its right edge.
    sgSostav = grid(p, "sgSostav", 3, 300, false, {384, 160, 249, 97});
    sgSostav->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bNewSostav = button(p, "bNewSostav", QStringLiteral("Добавить"), false, {640, 160, 75, 25});
    bEditSostav = button(p, "bEditSostav", QStringLiteral("Редактир."), false, {640, 192, 75, 25});
    bdelsost = button(p, "bdelsost", QStringLiteral("Удалить"), false, {640, 224, 74, 25});
    eVvo = text(p, "eVvo", QStringLiteral("Наименование вещества"), {400, 288, 233, 21});
    eKolvo = text(p, "eKolvo", QStringLiteral("Количество"), {400, 328, 121, 21});
    bAddSostav = button(p, "bAddSostav", QStringLiteral("Сохранить"), false, {560, 328, 115, 25});
    // Captioned as a cancel button in spite of its name; the button captioned for deleting a
    // component is bdelsost.
    bDelSostav = button(p, "bDelSostav", QStringLiteral("Отменить"), false, {560, 360, 113, 25});
    bSaveOthod = button(p, "bSaveOthod", QStringLiteral("Сохранить"), false, {72, 440, 105, 25});
    // The same holds here: this one is captioned for cancelling, while the delete button beside
    // the record list is bDelOth.
    bDelOthod = button(p, "bDelOthod", QStringLiteral("Отменить"), false, {200, 440, 105, 25});
    // These three lie on places used by other controls: this one and eForm over the process field
    // eProc, and eSvva exactly over cbsvva. They stay out of the way only while hidden, so showing
    // one needs a new place for it first.
    eAgr = text(p, "eAgr", QStringLiteral("Агрегатное состояние"), {32, 280, 127, 21});
    eForm = text(p, "eForm", QStringLiteral("Физическая форма"), {200, 280, 145, 21});
    eSvva = text(p, "eSvva", QStringLiteral("Опасные свойства"), {184, 320, 161, 21});
    for (QWidget* hidden :
         {static_cast<QWidget*>(eAgr), static_cast<QWidget*>(eForm), static_cast<QWidget*>(eSvva)})
        hidden->hide();
    eUnit = text(p, "eUnit", QStringLiteral("Единица измерения"), {400, 368, 121, 21});
    // The unit starts as a percent sign, and the field is created disabled, so the user cannot
    // type another.
    eUnit->setText(QStringLiteral("%"));
    // Here the 138-pixel column is narrower than the 145-pixel grid, so its text is not pushed
    // past the edge as in the other two grids on this page.
    sgsvva = grid(p, "sgsvva", 1, 138, false, {32, 320, 145, 65});
    sgsvva->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMainForm::buildConsumptionWastePage()
{
    QWidget* p = tsPer;
    label(p, "lPer", QStringLiteral("Перечень отходов потребления"), {8, 16, 160, 13});
    // A sunken panel only 2 pixels high serves as a dividing line between the list and the entry
    // fields. It is drawn with the Box kind, which uses the rectangle as given.
    frame(p, "Bevel1", FrameKind::Box, {8, 352, 753, 2});
    label(p, "lKodPer", QStringLiteral("Код отхода"), {8, 368, 56, 13});
    label(p, "lNamePer", QStringLiteral("Наименование отхода"), {8, 408, 113, 13});

    // Both columns begin at 64 pixels, far less than the grid's 577, so the names need a wider
    // second column before they can be read in full. The horizontal scroll bar is left at its
    // default here, unlike on the production page.
    sgPer = grid(p, "sgPer", 2, 64, true, {24, 40, 577, 305});
    bNewPer = button(p, "bNewPer", QStringLiteral("Новый"), true, {624, 32, 75, 25});
    bEditPer = button(p, "bEditPer", QStringLiteral("Редактир."), false, {624, 64, 75, 25});
    bDelPer = button(p, "bDelPer", QStringLiteral("Удалить"), false, {624, 128, 75, 25});
    eKodPer = digits(p, "eKodPer", 9, QStringLiteral("Код отхода"), {24, 384, 121, 21});
    eNamePer = text(p, "eNamePer", QStringLiteral("Наименование отхода"), {24, 424, 577, 21});
    // Save and cancel start disabled together with the two fields above; of the buttons, only the
    // one for a new entry is available at first.
    bSavePer = button(p, "bSavePer", QStringLiteral("Сохранить"), false, {624, 376, 91, 25});
    bCancelPer = button(p, "bCancelPer", QStringLiteral("Отменить"), false, {624, 408, 91, 25});
}

void TMainForm::buildExportPage()
{
    QWidget* p = tsOutput;
    label(p, "lOutPredpr", QStringLiteral("Сведения о производителе отходов"), {8, 0, 181, 13});
    label(p, "Label1", QStringLiteral("Сведения об отходах производства"), {8, 144, 180, 13});
    label(p, "Label3", QStringLiteral("Сведения об отходах потребления"), {8, 320, 174, 13});
    frame(p, "Bevel2", FrameKind::Box, {568, 16, 153, 441});

    mOutPredpr = memo(p, "mOutPredpr", {16, 16, 545, 121});
    // Fifteen empty strings make positions 0 to 14 exist from the start. The other two memos are
    // given no such lines.
    mOutPredpr->setLines(QStringList(15, QString())); // rebuilt by line position
    moutper = memo(p, "moutper", {16, 336, 545, 121});
    moutothod = memo(p, "moutothod", {16, 160, 545, 153});
    // Enabled from the start, with no dependence here on what the other pages hold; closing it
    // after a failed load has to be done elsewhere.
    ballsave = button(p, "ballsave", QStringLiteral("СОХРАНИТЬ"), true, {584, 352, 121, 97});
}

void TMainForm::buildHelpPage()
{
    QWidget* p = tsHelp;
    const QFont heading = sized(font(), 10, true);
    // The heading is two labels of 16 pixels each, at 16 and 32, so the lines sit directly under
    // one another. The captions are plain char literals in UTF-8 and need fromUtf8; Latin-1
    // decoding, used for the object names, would garble the Cyrillic.
    for (auto [name, caption, top] : {std::tuple{"Label7", "Краткое", 16},
                                      std::tuple{"Label8", "руководство пользователя", 32}})
        fixedLabel(p, name, QString::fromUtf8(caption), {96, top, 537, 16}, Qt::AlignHCenter)
            ->setFont(heading);
    Memo1 = memo(p, "Memo1", {96, 56, 617, 409});
    Memo1->setFont(sized(font(), 10, false));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapping at the widget's width is what allows the horizontal bar to be off: no line runs
    // past the edge, however long the paragraph.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setLines(helpText());
}

void TMainForm::buildAboutPage()
{
    QWidget* p = tsAbout;
    // Covers the centred lines, which differ only in text, place and font. The font is a parameter
    // because a size set on the page would reach every label on it.
    const auto centred = [p](const char* name, const QString& caption, QRect rect, QFont f) {
        fixedLabel(p, name, caption, rect, Qt::AlignHCenter)->setFont(f);
    };
    centred("Label9", kAppTitle, {192, 64, 369, 16}, sized(font(), 8, true));
    centred("Label2",
            QStringLiteral("Программа ввода исходных данных для ведения Федерального "
                           "классификационного каталога отходов"),
            {192, 88, 369, 48}, sized(font(), 10, false));
    centred("Label4", QStringLiteral("версия 3.1"), {192, 144, 361, 16}, sized(font(), 8, false));
    // Takes the form's font unchanged at 11 pixels, while the lines above ask for sizes in points.
    centred("Label6", QStringLiteral("© 2001 Тарвен"), {208, 168, 345, 16}, font());
    // Built outside the helper because it is left-aligned and keeps the inherited font. The text
    // wraps within 374 pixels, and its height is fixed at 52, so a longer wording needs a taller
    // rectangle.
    fixedLabel(p, "Label5",
               QStringLiteral("Эта программа охраняется законодательством об авторском праве. "
                              "Незаконное воспроизведение или распространение программы или её "
                              "части преследуется по закону."),
               {184, 280, 374, 52}, Qt::AlignLeft);
}
