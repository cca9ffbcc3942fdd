#pragma once

#include "core/production_waste/record_file.h"
#include "window/widgets/data_page.h"
#include "window/widgets/list_model.h"

#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <vector>

class CompletionList;
class FieldEdit;
class ListGrid;
class QLabel;

// The composition of the open record, on the part of the page its controls take: components
// entered, changed and deleted one at a time in the grid "sgSostav", each through the substance
// and quantity fields, with the unit always "%", and their total under the grid. The editor
// owns these controls and what they hold, says which of them are enabled and says when a
// component entry starts and ends; the page enables the controls with its own.
class CompositionEditor : public QWidget {
    Q_OBJECT
public:
    explicit CompositionEditor(QWidget* page);

    // What the record allows of the composition.
    enum class Mode {
        Closed,  // no record open for entry: the composition is only shown
        Open,    // a record open: components may be added, changed and deleted
        Entering // a component being entered
    };
    EnabledStates controlStates(Mode mode) const;
    // The control that takes the focus when a record is open and no component is entered.
    QWidget* focusWhileOpen() const { return m_controls.newButton; }

    // The rows of the grid from the top, the placeholder row of an empty composition included.
    std::vector<Component> components() const;
    // Shows the components of a stored record.
    void showComponents(const std::vector<Component>& components);
    // An empty composition with empty fields.
    void clear();
    // Whether the first row holds a component, that is whether there is anything to change.
    bool hasComponents() const;
    bool isEntering() const { return m_entering; }
    // The component entry's "Сохранить" and "Отменить".
    DataPage::EntryButtons entryButtons() const
    {
        return {m_controls.saveButton, m_controls.cancelButton};
    }
    // Substance and quantity of the row in their fields, and "%" as the unit.
    void showComponent(int row);
    // Adds the component being entered, or changes it, after its checks; a refusal is shown
    // and the entry stays open.
    void saveComponent();
    // The substances of the other records, offered under the substance field.
    void offerSubstances(const QStringList& substances);

signals:
    // A component entry started (true) or ended (false).
    void entryChanged(bool entering);
    // The grid gained or lost a component.
    void changed();

private:
    enum class Entry { New, Edit };

    void newComponent();
    void editComponent();
    void cancelComponent();
    void deleteComponent();
    void showSelectedComponent(int row);
    void setEntering(bool entering);
    // The total of the composition's percentages under the grid, a hint only.
    void showTotal();

    struct Controls {
        ListGrid* grid;
        QPushButton* newButton;
        QPushButton* editButton;
        QPushButton* deleteButton;
        FieldEdit* substanceEdit;
        FieldEdit* quantityEdit;
        FieldEdit* unitEdit;
        QPushButton* saveButton;
        QPushButton* cancelButton;
        QLabel* totalLabel;
    };
    // The controls, made in the constructor; the grid shows `components`.
    static Controls makeControls(QWidget* editor, ListModel<Component>* components);

    // The components, which the grid shows.
    ListModel<Component>* m_components;
    Controls m_controls;
    CompletionList* m_substanceCompletions;
    bool m_entering = false;
    Entry m_entry = Entry::Edit;
};
