/*
 * Holds the single message table that the core's reports share.
 */
#include "industrial/model/messages/err_mesg.h"

namespace gkn_wri_mod {

industrie::Reeks<Err_messages, 1, kAantalMeldingen> err_mesg;

}  // namespace gkn_wri_mod
