#pragma once

#include "window/widgets/data_page.h"
#include "window/widgets/list_model.h"

#include <QObject>

#include <string>
#include <vector>

class ClassifierBox;
class ListGrid;
class QPushButton;

// The hazard properties of the open record: a property chosen or typed in its box is added to
// the list by "Добавить", and the selected one is taken out by "Удалить". This editor says
// which of its controls are enabled and changes what they hold; the page enables them with
// its own.
class HazardPropertyEditor : public QObject {
    Q_OBJECT
public:
    struct Controls {
        ClassifierBox* box;
        ListGrid* list;
        QPushButton* addButton;
        QPushButton* removeButton;
    };
    HazardPropertyEditor(const Controls& controls, QWidget* page);

    // The rows of the list from the top, the placeholder row of an empty list included.
    std::vector<std::string> properties() const;
    // Shows the properties of a stored record, the last one selected.
    void showProperties(const std::vector<std::string>& properties);
    // An empty list.
    void clear();
    bool hasProperties() const;
    // Which controls are enabled while a record is open for entry (`open`) or not.
    EnabledStates controlStates(bool open) const;

signals:
    // A property was added or taken out.
    void changed();

private:
    void addProperty();
    void removeProperty();

    Controls m_controls;
    QWidget* m_page;
    // The properties, which the list shows.
    ListModel<std::string>* m_properties;
};
