#pragma once

class PowerStep;

// What the power program editor asks of the dialog or window that holds it.
class PowerEditInterface
{
public:
    virtual ~PowerEditInterface() = default;

    // Replace the power widget by a new one for the same power, showing tab (0 Hit, 1 Miss,
    // 2 Effect) with the three vertical scroll positions (-1: to the end), and give the focus
    // step the focus (none when null). fresh: the power was just loaded. keep: only the tab shown
    // changed and the widget stays. The request comes from inside the old widget's own buttons,
    // so a widget that is replaced must be retired with deleteLater().
    virtual void rebuildPowerWidget(PowerStep *focus, int tab, int hitScroll, int missScroll,
                                    int effectScroll, bool fresh, bool keep) = 0;
    // A value in the step's editor changed.
    virtual void powerStepChanged(PowerStep *step) = 0;
};
