// The draft's failures and changes in the window's language.
#pragma once

#include <QString>

#include "designer/draft_failure.h"
#include "designer/theme_draft.h"

namespace nerav::designer {

// One translated line for the failure (the generation's own account is translated through the
// message catalogue).
QString FailureText(const DraftFailure& failure);

// "Undo alignment", "Redo tone" ...: the caption of the undo or redo of a change.
QString UndoText(DraftChange change);
QString RedoText(DraftChange change);

}  // namespace nerav::designer
