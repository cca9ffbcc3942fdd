#pragma once

#include <QObject>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

// Offers earlier texts under a field while the user types, those that begin with the typed
// text whatever its case. The list is a window of its own that takes neither the focus nor
// the mouse, so a click elsewhere acts where it lands and closes the list, and every key the
// list does not use goes on to the field: Up and Down highlight an item, Enter takes the
// highlighted one (or only closes the list, so that it never saves the entry while the list is
// open), Escape closes the list and keeps what was typed, Tab moves on.
class CompletionList : public QObject {
    Q_OBJECT
public:
    explicit CompletionList(QLineEdit* field);

    // The texts to offer, in the order they are offered.
    void setTexts(const QStringList& texts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void offerFor(const QString& typed);
    void take(QListWidgetItem* item);
    void moveHighlight(int step);
    bool handleKey(int key);
    void close();
    bool isOpen() const;

    QLineEdit* m_field;
    QListWidget* m_list;
    QStringList m_texts;
};
