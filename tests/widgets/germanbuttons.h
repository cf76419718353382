#pragma once

#include "core/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

// The German language file that comes with the program, compiled into a folder of its own and
// in use while this lives; not installed when lrelease or the file is missing. The test that
// uses it names the folder of language files in SKM_TRANSLATIONS_DIR.
class InstalledGerman
{
public:
    InstalledGerman()
    {
        const QString compiler = Translation::findCompiler();
        const QDir shipped(QStringLiteral(SKM_TRANSLATIONS_DIR));
        const QStringList names = shipped.entryList({QStringLiteral("DE-*.ts")}, QDir::Files);
        if (compiler.isEmpty() || names.isEmpty())
            return;
        Translation translation(m_folder.path(), compiler);
        QString error;
        m_installed = translation.importFile(shipped.filePath(names.constFirst()), error)
            && m_translator.load(translation.installPath(QStringLiteral("translation.qm")))
            && QCoreApplication::installTranslator(&m_translator);
    }
    ~InstalledGerman()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    InstalledGerman(const InstalledGerman &) = delete;
    InstalledGerman &operator=(const InstalledGerman &) = delete;

    bool isInstalled() const { return m_installed; }

private:
    QTemporaryDir m_folder;
    QTranslator m_translator;
    bool m_installed = false;
};

// The tool buttons of the window that show their text narrower than the text needs, as
// "text: width < needed": what the toolkit's own button of that text, arrow and style asks for.
inline QStringList buttonsCutShort(const QWidget *window)
{
    QStringList cut;
    const auto buttons = window->findChildren<QToolButton *>();
    for (const QToolButton *button : buttons) {
        const bool showsText = button->toolButtonStyle() != Qt::ToolButtonIconOnly
            || (button->icon().isNull() && button->arrowType() == Qt::NoArrow);
        if (!button->isVisible() || !showsText || button->text().isEmpty())
            continue;
        QToolButton natural;
        natural.setFont(button->font());
        natural.setText(button->text());
        natural.setArrowType(button->arrowType());
        natural.setToolButtonStyle(button->toolButtonStyle());
        natural.setIcon(button->icon());
        natural.setIconSize(button->iconSize());
        if (button->width() < natural.sizeHint().width())
            cut << QStringLiteral("%1: %2 < %3")
                       .arg(button->text())
                       .arg(button->width())
                       .arg(natural.sizeHint().width());
    }
    return cut;
}
