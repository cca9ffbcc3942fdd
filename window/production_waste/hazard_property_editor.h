#pragma once

#include "window/widgets/data_page.h"
#include "window/widgets/list_model.h"

#include <QWidget>

#include <string>
#include <vector>

class ClassifierBox;
class ListGrid;
class QPushButton;

// The hazard properties of the open record, on the part of the page its controls take: a
// property chosen or typed in the box "cbsvva" is added to the list "sgsvva" by "Добавить"
// ("baddsvva"), and the selected one is taken out by "Удалить" ("bdelsvva"). The editor owns
// these controls and what they hold, and says which of them are enabled; the page enables them
// with its own.
class HazardPropertyEditor : public QWidget {
    Q_OBJECT
public:
    explicit HazardPropertyEditor(QWidget* page);

    // The rows of the list from the top, the placeholder row of an empty list included.
    std::vector<std::string> properties() const;
    // Shows the properties of a stored record, the last one selected.
    void showProperties(const std::vector<std::string>& properties);
    // An empty list, and the box with no choice, in list style.
    void clear();
    // The box with no choice, after a record was saved.
    void clearChoice();
    bool hasProperties() const;
    // Which controls are enabled while a record is open for entry (`open`) or not.
    EnabledStates controlStates(bool open) const;

signals:
    // A property was added or taken out.
    void changed();

private:
    void addProperty();
    void removeProperty();

    ClassifierBox* m_box;
    ListGrid* m_list;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
    // The properties, which the list shows.
    ListModel<std::string>* m_properties;
};
