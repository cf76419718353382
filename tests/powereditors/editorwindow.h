#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

// The editor of a step, laid out in a shown, active window so that focus and keys are real. The
// focus starts outside the editor.
template<class Editor>
struct EditorWindow
{
    template<class Step>
    explicit EditorWindow(Step *step)
        : editor(step)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addLayout(editor.createWidgets(nullptr));
        layout->addWidget(elsewhere);
        elsewhere->setFocus();
        window.show();
        QApplication::setActiveWindow(&window);
    }

    Editor editor;
    QWidget window;
    QLineEdit *elsewhere = new QLineEdit;
};
