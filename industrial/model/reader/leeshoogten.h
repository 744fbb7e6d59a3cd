#pragma once
// The corner heights of GEBOUWEN and BEBOUWING records.
#include "industrial/model/reader/leeshulp.h"

namespace industrie {

// Checks each node of the list in order against the node table (message
// `melding` for the first beyond it) and reads the non-blank height field k
// of columns 61-96 as the height of node k of the list. Every later reader
// of corner heights reads the node's `z`, so the height goes there as well
// as into `zobj`. False after a message.
bool LeesHoekhoogten(Veldlezer& velden, const Knooplijst& lijst, std::int32_t melding);

}  // namespace industrie
