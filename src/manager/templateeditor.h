#pragma once

#include "creaturepanel/creaturedisplay.h"
#include "widgets/windowsanddialogs.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Creature;
class FileChooser;
class MessageLine;
class QPlainTextEdit;
class EncounterListModel;
class TemplateListModel;
struct CreatureData;

// Edits the selected monster template of the manager: its summary and stat block in a creature
// panel, and its text, which is read again at every change, so that editing a template means
// editing its stat block. It makes, pastes, deletes and imports templates, gives them portraits,
// and never lets a name that another template has pass without asking for another one. While
// the user types, a text that cannot be taken yet (a name another template has, a name that is
// too long) stays in the box and a line below it says why; another name is asked for once the
// user leaves the box, before it shows another template, and before Save All.
//
// Its widgets go into the manager's panes: the panel's summary grid and scroll area, the
// stat-block text box and its message line, which the window's layout takes over.
class TemplateEditor : public QObject, public WindowsAndDialogs
{
    Q_OBJECT

public:
    // The encounters follow a template's new name and its deletion.
    TemplateEditor(TemplateListModel *model, EncounterListModel *encounters,
                   FileChooser *chooser);
    ~TemplateEditor() override;

    CreatureDisplay &display() { return m_display; }
    QPlainTextEdit *statBlockEdit() const { return m_statBlockEdit; }
    MessageLine *messageLine() const { return m_messageLine; }
    void setFileChooser(FileChooser *chooser) { m_chooser = chooser; }

    // For a name that a template has already, asks for another one and puts it into the text
    // (usable) or only into the record; nameChanged tells whether the text changed. False when
    // the user gave no other name, and for the name of a template marked deleted, which must be
    // saved away first.
    bool resolveDuplicateName(const QString &ownName, QString &text, CreatureData &data,
                              bool usable, bool &nameChanged);
    // Selects the template and takes the text as if the user had typed it.
    void reimportTemplate(Creature *monsterTemplate, const QString &text);

    // Takes a text left waiting for another name, asking for the name now.
    void settleWaitingText();
    // Revert All throws a waiting text away with every other change.
    void discardWaitingText();

public slots:
    void onTemplateSelectionChanged();
    void onTemplateListChanged();
    void onNewTemplate();
    void onNewAndPasteTemplate();
    void onDeleteTemplate();
    void onTemplateStatsChanged();
    void onTemplatePortraitClicked();

signals:
    // The selection or a template's flags changed.
    void doTemplatesChanged();
    // A template left the library's files, so the import list's marks may change.
    void doTemplateDeleted();
    // A template's name, XP or level changed, which the stored encounters show.
    void doTemplateStatsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether a name that another template has is asked about now, or once the user is done.
    enum class NameCheck { Later, Now };

    void addNewTemplate(std::unique_ptr<Creature> created);
    void applyStatBlockText(Creature *monsterTemplate, NameCheck check);
    // Replaces the text of the box without taking it for an edit.
    void putText(const QString &text);
    void showTemplate(Creature *monsterTemplate);

    TemplateListModel *m_model;
    EncounterListModel *m_encounters;
    FileChooser *m_chooser;
    CreatureDisplay m_display{true, false};
    QPlainTextEdit *m_statBlockEdit;
    MessageLine *m_messageLine;
    // The template whose text the box shows.
    QPointer<Creature> m_shown;
    // The box holds a text whose name another template has, not taken yet.
    bool m_textWaits = false;
    // Set while a selection or a text change is applied: the list's updates meanwhile report
    // selection changes that must not load the editor again.
    bool m_busy = false;
};
