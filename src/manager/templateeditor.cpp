#include "manager/templateeditor.h"

#include "core/globals.h"
#include "core/textutil.h"
#include "creaturefiles/creatureloader.h"
#include "creaturesection/creaturesection.h"
#include "manager/renamedialog.h"
#include "manager/encounterlistmodel.h"
#include "manager/templatelistmodel.h"
#include "model/creature.h"
#include "model/encounters.h"
#include "model/monsters.h"
#include "records/creaturedata.h"
#include "statblock/statblockparser.h"
#include "widgets/filechooser.h"
#include "widgets/messagedialog.h"
#include "widgets/messageline.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <memory>
#include <utility>

namespace {

// The template name that the text gives a monster.
QString nameInText(const QString &text)
{
    CreatureData data;
    loadCreatureText(true, text, data, QString(), QString(), true);
    return data.group;
}

bool isWordAt(const QString &text, qsizetype at, qsizetype length)
{
    return (at == 0 || !text.at(at - 1).isLetterOrNumber())
        && (at + length >= text.size() || !text.at(at + length).isLetterOrNumber());
}

// The text with the monster's name changed where the reader takes the name from, and nowhere
// else ("Orc" in "Sorcerer" or in a power's name stays): each whole-word occurrence of the old
// name, as it stands or as XML writes it, is tried in turn until the text reads back with the
// new name. A name that a stat block's title cannot carry ("Orc (2)") goes into the program's
// own section as well. Empty when neither works.
QString textWithNewName(const QString &text, const QString &oldName, const QString &newName)
{
    QList<std::pair<QString, QString>> forms{{oldName, newName}};
    if (oldName.toHtmlEscaped() != oldName || newName.toHtmlEscaped() != newName)
        forms.append({oldName.toHtmlEscaped(), newName.toHtmlEscaped()});
    QString firstRenamed;
    for (const auto &[from, to] : std::as_const(forms)) {
        for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, at + 1)) {
            if (!isWordAt(text, at, from.size()))
                continue;
            const QString renamed = QString(text).replace(at, from.size(), to);
            if (nameInText(renamed) == newName)
                return renamed;
            if (firstRenamed.isNull())
                firstRenamed = renamed;
        }
    }
    const QString base = firstRenamed.isNull() ? text : firstRenamed;
    CreatureData data;
    loadCreatureText(true, base, data, QString(), QString(), true);
    data.group = newName;
    const QString withSection = embedKeyValueSection(base, creatureKeyValueSection(data), false);
    return nameInText(withSection) == newName ? withSection : QString();
}

// What is wrong with the name a text gives a monster that would otherwise be one; empty when
// the name is not what keeps the text from being a monster.
QString nameFaultText(const QString &text)
{
    QString name;
    switch (creatureNameFault(true, text, name)) {
    case NameFault::None:
        break;
    case NameFault::Empty:
        return TemplateEditor::tr("The text gives the monster no name.");
    case NameFault::TooLong:
        return TemplateEditor::tr("The name <b>%1</b> has %2 characters; a monster's name has at "
                                  "most %3.")
            .arg(name.toHtmlEscaped())
            .arg(name.size())
            .arg(LongestUsableName);
    case NameFault::NotPrintable:
        return TemplateEditor::tr("The name <b>%1</b> holds a character that cannot be shown, "
                                  "such as a tab.")
            .arg(name.toHtmlEscaped());
    }
    return QString();
}

bool isNameTaken(const QString &name)
{
    return Globals::monsters && Globals::monsters->findByName(name);
}

} // namespace

TemplateEditor::TemplateEditor(TemplateListModel *model, EncounterListModel *encounters,
                               FileChooser *chooser)
    : m_model(model), m_encounters(encounters), m_chooser(chooser), m_statBlockEdit(new QPlainTextEdit),
      m_messageLine(new MessageLine)
{
    m_messageLine->setObjectName(QStringLiteral("statBlockMessage"));
    m_statBlockEdit->installEventFilter(this);
    m_statBlockEdit->setEnabled(false);
    m_statBlockEdit->setToolTip(tr("Copy the text of a Stat Block from the D&D Compendium, PDF, "
                                   "etc. and paste here"));
    connect(m_statBlockEdit, &QPlainTextEdit::textChanged, this,
            &TemplateEditor::onTemplateStatsChanged);
    connect(&m_display, &CreatureDisplay::doPortraitClicked, this,
            &TemplateEditor::onTemplatePortraitClicked);
    connect(model, &TemplateListModel::doSelectionChanged, this,
            &TemplateEditor::onTemplateSelectionChanged);
}

// The text box and its message line belong to the window's layout once placed.
TemplateEditor::~TemplateEditor()
{
    m_statBlockEdit->removeEventFilter(this);
    if (!m_statBlockEdit->parent())
        delete m_statBlockEdit;
    if (!m_messageLine->parent())
        delete m_messageLine;
}

// Leaving the box is the end of typing: a text that waits for another name asks for it then,
// once the event that took the focus away is through. A context menu of the box is no leaving.
bool TemplateEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_statBlockEdit && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && m_textWaits)
        QMetaObject::invokeMethod(this, &TemplateEditor::settleWaitingText, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void TemplateEditor::settleWaitingText()
{
    if (!m_textWaits || m_busy)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    applyStatBlockText(m_shown, NameCheck::Now);
}

void TemplateEditor::discardWaitingText()
{
    m_textWaits = false;
    m_messageLine->say(QString());
}

void TemplateEditor::putText(const QString &text)
{
    const QSignalBlocker quiet(m_statBlockEdit);
    m_statBlockEdit->setPlainText(text);
}

// Shown at once: a rebuild per choice is cheap, unlike one per key typed, which waits for the
// panel's refresh tick.
void TemplateEditor::showTemplate(Creature *monsterTemplate)
{
    m_display.setCreature(monsterTemplate);
    m_display.onRefreshTimer();
}

// The text the box held for the template shown until now is taken first.
void TemplateEditor::onTemplateSelectionChanged()
{
    if (m_busy)
        return;
    settleWaitingText();
    const QScopedValueRollback<bool> busy(m_busy, true);
    Creature *selected = m_model->selectedTemplate();
    m_shown = selected;
    m_messageLine->say(QString());
    showTemplate(selected);
    putText(selected ? selected->text() : QString());
    m_statBlockEdit->setEnabled(selected != nullptr);
    emit doTemplatesChanged();
}

void TemplateEditor::onTemplateListChanged()
{
    m_model->resetList();
    onTemplateSelectionChanged();
}

void TemplateEditor::onNewTemplate()
{
    if (!Globals::monsters)
        return;
    auto monsterTemplate = std::make_unique<Creature>();
    monsterTemplate->initNewMonster(Globals::monsters->newMonsterName());
    addNewTemplate(std::move(monsterTemplate));
}

// A text that is no stat block is taken as it is, red in the list; one that would be but for
// its name makes nothing and says why, rather than a monster without stats.
void TemplateEditor::onNewAndPasteTemplate()
{
    QString text = QGuiApplication::clipboard()->text();
    CreatureData data;
    const bool usable = loadCreatureText(true, text, data, QString(), QString(), true);
    const QString fault = usable ? QString() : nameFaultText(text);
    if (!fault.isEmpty()) {
        MessageDialog alert;
        alert.showAlert(tr("Unusable Name"),
                        tr("%1<p>Nothing was made from the copied text.").arg(fault));
        return;
    }
    bool nameChanged = false;
    if (!resolveDuplicateName(QString(), text, data, usable, nameChanged))
        return;
    auto monsterTemplate = std::make_unique<Creature>();
    monsterTemplate->setData(data);
    monsterTemplate->reset();
    addNewTemplate(std::move(monsterTemplate));
}

// Selected, its text takes the place of a stat block pasted next.
void TemplateEditor::addNewTemplate(std::unique_ptr<Creature> created)
{
    Creature *monsterTemplate = m_model->addTemplate(std::move(created), true);
    if (!monsterTemplate)
        return;
    monsterTemplate->setNew(true);
    monsterTemplate->setModified(true);
    m_model->updateTemplate(monsterTemplate);
    m_statBlockEdit->selectAll();
    m_statBlockEdit->setFocus(Qt::OtherFocusReason);
    emit doTemplatesChanged();
}

void TemplateEditor::onDeleteTemplate()
{
    Creature *selected = m_model->selectedTemplate();
    if (!selected)
        return;
    const QString name = selected->displayName();
    const QString templateName = selected->data().group;
    if (selected->isNew()) {
        // Never saved: nothing to undo it to.
        discardWaitingText();
        selected->setNew(false);
        selected->setModified(false);
        m_model->removeTemplate(selected, false);
    } else {
        MessageDialog dialog;
        if (!selected->isInvalid()
            && !dialog.confirmAlertOnce(
                QStringLiteral("managerWindow/deleteMonster"), tr("Delete %1").arg(name),
                tr("Do you really want to delete <b>%1</b>?<p>This action can be undone by "
                   "clicking 'Revert All'. The file, '%2', will only be deleted when you click "
                   "'Save All'.")
                    .arg(name.toHtmlEscaped(), htmlPath(selected->fileName())),
                tr("Delete")))
            return;
        discardWaitingText();
        selected->setDeleted(true);
        m_model->removeTemplate(selected, true);
    }
    m_encounters->removeTemplate(templateName);
    emit doTemplatesChanged();
    emit doTemplateDeleted();
}

void TemplateEditor::onTemplateStatsChanged()
{
    if (m_busy)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    applyStatBlockText(m_model->selectedTemplate(), NameCheck::Later);
}

// A text whose only fault is its name stays in the box, untaken, and the line below says why;
// so does, while the user types, a name that another template has, whose clash is settled
// when the user is done. Asking at once would catch the keys typed next.
void TemplateEditor::applyStatBlockText(Creature *monsterTemplate, NameCheck check)
{
    m_textWaits = false;
    if (!monsterTemplate)
        return;
    QString text = m_statBlockEdit->toPlainText();
    if (text == monsterTemplate->text()) {
        m_messageLine->say(QString());
        return;
    }
    const QString oldName = monsterTemplate->data().group;
    const int oldXp = monsterTemplate->data().xp;
    const int oldLevel = monsterTemplate->data().level;

    CreatureData data;
    const bool usable =
        loadCreatureText(true, text, data, QString(), monsterTemplate->fileName(), true);
    const QString fault = usable ? QString() : nameFaultText(text);
    if (!fault.isEmpty()) {
        m_messageLine->say(tr("%1 The text is taken once the name is mended.").arg(fault));
        return;
    }
    if (data.group != oldName && isNameTaken(data.group)) {
        if (check == NameCheck::Later) {
            m_textWaits = true;
            m_messageLine->say(tr("Another monster is called <b>%1</b>. Type another name, or "
                                  "leave the text to choose one.")
                                   .arg(data.group.toHtmlEscaped()));
            return;
        }
        bool nameChanged = false;
        if (!resolveDuplicateName(oldName, text, data, usable, nameChanged)) {
            putText(monsterTemplate->text());
            m_messageLine->say(QString());
            return;
        }
        if (nameChanged) {
            putText(text);
            m_statBlockEdit->setFocus(Qt::OtherFocusReason);
        }
    }
    m_messageLine->say(QString());

    monsterTemplate->setData(data);
    monsterTemplate->reset();
    m_display.setCreature(monsterTemplate);
    monsterTemplate->updateModified();
    const bool xpChanged = monsterTemplate->data().xp != oldXp;
    if (xpChanged && Globals::encounters)
        Globals::encounters->invalidateXp();
    const QString newName = monsterTemplate->data().group;
    if (newName != oldName) {
        m_model->resort(monsterTemplate);
        m_encounters->renameTemplate(oldName, newName);
    }
    m_model->updateTemplate(monsterTemplate);
    emit doTemplatesChanged();
    if (xpChanged || monsterTemplate->data().level != oldLevel || newName != oldName)
        emit doTemplateStatsChanged();
}

// A text that is no stat block cannot carry a name: its template is named without it.
bool TemplateEditor::resolveDuplicateName(const QString &ownName, QString &text,
                                          CreatureData &data, bool usable, bool &nameChanged)
{
    nameChanged = false;
    const QString name = data.group;
    const Creature *other = Globals::monsters ? Globals::monsters->findByName(name) : nullptr;
    if (!other)
        return true;
    if (other->isDeleted()) {
        MessageDialog alert;
        alert.showAlert(tr("Duplicate %1").arg(name),
                        tr("You have just deleted a monster called <b>%1</b>.<p>You must save the "
                           "change before you can create another monster with the same name.")
                            .arg(name.toHtmlEscaped()));
        return false;
    }
    RenameDialog dialog(ownName, name);
    const QString newName = dialog.askName();
    if (newName.isEmpty())
        return false;
    if (!usable) {
        data.group = newName;
        return true;
    }
    const QString renamed = textWithNewName(text, name, newName);
    if (renamed.isEmpty()) {
        MessageDialog alert;
        alert.showAlert(tr("Duplicate %1").arg(name),
                        tr("The name <b>%1</b> could not be put into the stat block text in place "
                           "of <b>%2</b>.")
                            .arg(newName.toHtmlEscaped(), name.toHtmlEscaped()));
        return false;
    }
    text = renamed;
    loadCreatureText(true, text, data, QString(), QString(), true);
    nameChanged = true;
    return true;
}

void TemplateEditor::onTemplatePortraitClicked()
{
    settleWaitingText();
    Creature *selected = m_model->selectedTemplate();
    if (!selected || !m_chooser)
        return;
    const QString portrait = choosePortraitFile(*m_chooser);
    if (portrait.isEmpty())
        return;
    selected->setPortrait(portrait);
    selected->updateModified();
    showTemplate(selected);
    putText(selected->text());
    m_model->updateTemplate(selected);
    emit doTemplatesChanged();
}

void TemplateEditor::reimportTemplate(Creature *monsterTemplate, const QString &text)
{
    settleWaitingText();
    m_model->selectTemplate(monsterTemplate);
    if (m_model->selectedTemplate() != monsterTemplate)
        return;
    putText(text);
    const QScopedValueRollback<bool> busy(m_busy, true);
    applyStatBlockText(monsterTemplate, NameCheck::Now);
}
