#pragma once

#include "support/temp_dir.h"
#include "window/app/main_window.h"
#include "window/widgets/message_box.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (const auto& text : list)
        *os << '"' << text.toStdString() << "\" ";
    *os << '}';
}

// The current directory, opened and locked as the program opens a folder.
std::unique_ptr<WorkFolder> workHere();

// Types `text` into `widget` key by key; characters outside ASCII arrive as key text.
void typeText(QWidget* widget, const QString& text);

// A fresh temporary directory as the current directory, a main window started in it on
// demand, every message collected instead of shown, and helpers that act as a person would.
class GuiTest : public ::testing::Test {
protected:
    struct Message {
        MessageKind kind;
        QString title;
        QString text;
    };

    GuiTest();
    ~GuiTest() override;

    // Starts the program in the test directory the first time it is called.
    MainWindow& form();
    // Starts the program if it is not running and brings the page `index` to the front.
    void openPage(int index);
    // Ends the running program and starts it again, as a user closing and reopening it would.
    MainWindow& restart();
    // Ends the running program, which lets go of the folder.
    void close();

    template <typename T = QWidget> T* find(const char* name)
    {
        T* widget = form().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // What a person sees of a control: a field's value, a combo box's or button's text.
    QString value(const char* name);
    bool enabled(const char* name);
    // The value a classifier box keeps for the record save, which is not always what it shows.
    QString classifierValue(const char* box);
    // The lines a read-only memo shows.
    QStringList memoLines(const char* name);
    // The lines a preview shows once the user has gone to the export page.
    QStringList exportPreview(const char* name);
    // The current row of the named grid.
    int gridRow(const char* name);

    void click(const char* name);
    void clickTab(int index);
    void clickRow(const char* grid, int row);
    // Each row of the named grid, its cells joined by "|".
    QStringList gridRows(const char* grid);
    // Clicks into the field at its left edge and types: a digit field from its first position,
    // a text field after its text; `replace` selects all text first.
    void type(const char* name, const QString& text, bool replace = false);
    // Opens the combo box's list and picks the item with the keyboard, as a user would.
    void pick(const char* name, const QString& item);
    void key(const char* name, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    int currentPage();
    // Whether the page in front keeps the user: a click on another tab is refused. When the
    // page can be left, it is shown again before this returns.
    bool pageIsHeld();
    QWidget* focused() const;

    // The texts of the messages shown since the last call, and forgets them.
    QStringList takeMessages();
    // The same for the error boxes only.
    QStringList takeErrors();

    // The test directory, as the program opens it.
    const Folder& folder() const { return m_dir.folder(); }

    std::vector<Message> messages;
    // The questions asked, and the button every question gets pressed: the one of the caption
    // `answer`, else the first of `answers` it has, else the one Escape presses.
    QStringList questions;
    QString answer;
    QStringList answers;
    // The buttons of the last question, and which of them Escape presses.
    QStringList lastButtons;
    int lastEscape = -1;

private:
    MainWindow& show();
    TempDirectory m_dir;
    std::unique_ptr<MainWindow> m_form;
};
