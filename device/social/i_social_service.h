#pragma once

// The game's links to the outside: the rate-us offer's seen flags, the feedback mail,
// the store page and the configured social links.
//
//   auto social = GetService<ISocialService>();
//   if (social->TryOpenFeedback()) { social->SetOpenByThisSession(); /* show the offer */ }
//   social->OpenUrlById(SocialId::Discord);

#include "device/social/social_id.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::Social {

class ISocialService : public virtual IKivoService {
 public:
  // True while the offer has been seen neither in this run nor ever by this player.
  virtual bool TryOpenFeedback() = 0;
  // The offer was seen in this run; forgotten at the next start.
  virtual void SetOpenByThisSession() = 0;
  // The offer was seen for good; stored.
  virtual void SetOpenByThisUser() = 0;
  virtual void OpenMail() = 0;
  virtual void OpenStore() = 0;
  // Opens the first configured link of `id`; an error line when there is none.
  virtual void OpenUrlById(SocialId id) = 0;
};

}  // namespace Kivo::Services::Social
