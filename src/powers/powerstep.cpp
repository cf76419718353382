#include "powers/powerstep.h"

PowerStep::PowerStep(int kind)
    : m_kind(kind)
{
}

void PowerStep::refresh(bool roll)
{
    emit doRefresh(roll);
}
