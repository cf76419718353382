#pragma once

class QTableView;

// The look the pick dialogs give their tables: whole rows picked one at a time, no grid and no
// row numbers, wrapped text in rows fitted to it, the last column taking the rest of the width.
void setUpPickTable(QTableView *view);
