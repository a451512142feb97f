/*
 * Each overridden operation appends its own name to one public list, so a test can check
 * afterwards what was called, how often and in which order.
 */
#pragma once

// A social service that only records which of its operations were called.

#include <string>
#include <vector>

#include "device/social/i_social_service.h"
#include "framework/services/service_base.h"

namespace App::Testing {

class RecordingSocialService final : public Kivo::Services::ServiceBase, public Kivo::Services::Social::ISocialService {
 public:
  std::vector<std::string> Calls;

  bool TryOpenFeedback() override {
    Calls.push_back("TryOpenFeedback");
    return true;
  }
  void SetOpenByThisSession() override { Calls.push_back("SetOpenByThisSession"); }
  void SetOpenByThisUser() override { Calls.push_back("SetOpenByThisUser"); }
  void OpenMail() override { Calls.push_back("OpenMail"); }
  void OpenStore() override { Calls.push_back("OpenStore"); }
  // The id is dropped: calls with different ids leave identical entries, so a test can count them
  // but not tell them apart.
  void OpenUrlById(Kivo::Services::Social::SocialId) override { Calls.push_back("OpenUrlById"); }
};

}  // namespace App::Testing
