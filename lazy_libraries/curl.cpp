// libcurl: the functions the engine calls, opened at the first (see lazy_library.h).
#include <curl/curl.h>

#include <cstdarg>

#include "lazy_libraries/lazy_library.h"

LazyLibraries::Library& LazyLibraries::Curl() {
  static Library library("libcurl.so.4");
  return library;
}

KIVO_LAZY_FUNCTION(Curl, void, curl_easy_cleanup, (CURL* curl), (curl))
KIVO_LAZY_FUNCTION(Curl, CURL*, curl_easy_init, (), ())
KIVO_LAZY_FUNCTION(Curl, const char*, curl_easy_strerror, (CURLcode code), (code))
KIVO_LAZY_FUNCTION(Curl, void, curl_free, (void* p), (p))
KIVO_LAZY_FUNCTION(Curl, CURLcode, curl_global_init, (long flags), (flags))
KIVO_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_add_handle, (CURLM* multi_handle, CURL* curl_handle), (multi_handle, curl_handle))
KIVO_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_cleanup, (CURLM* multi_handle), (multi_handle))
KIVO_LAZY_FUNCTION(Curl, CURLMsg*, curl_multi_info_read, (CURLM* multi_handle, int* msgs_in_queue), (multi_handle, msgs_in_queue))
KIVO_LAZY_FUNCTION(Curl, CURLM*, curl_multi_init, (), ())
KIVO_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_perform, (CURLM* multi_handle, int* running_handles), (multi_handle, running_handles))
KIVO_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_poll, (CURLM* multi_handle, struct curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms, int* ret), (multi_handle, extra_fds, extra_nfds, timeout_ms, ret))
KIVO_LAZY_FUNCTION(Curl, CURLMcode, curl_multi_remove_handle, (CURLM* multi_handle, CURL* curl_handle), (multi_handle, curl_handle))
KIVO_LAZY_FUNCTION(Curl, CURLU*, curl_url, (), ())
KIVO_LAZY_FUNCTION(Curl, void, curl_url_cleanup, (CURLU* handle), (handle))
KIVO_LAZY_FUNCTION(Curl, CURLUcode, curl_url_get, (CURLU* handle, CURLUPart what, char** part, unsigned int flags), (handle, what, part, flags))
KIVO_LAZY_FUNCTION(Curl, CURLUcode, curl_url_set, (CURLU* handle, CURLUPart what, const char* part, unsigned int flags), (handle, what, part, flags))
KIVO_LAZY_FUNCTION(Curl, const char*, curl_url_strerror, (CURLUcode code), (code))

// One value follows the option, of the type its number tells (as curl reads it): a long, a
// pointer to an object or a function, a curl_off_t, or a blob's pointer. The signature is
// curl's own, whose definition starts its list after the enum in the same way.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif
extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
  static const auto real = LazyLibraries::Curl().Resolve<decltype(&curl_easy_setopt)>("curl_easy_setopt");
  va_list values;
  va_start(values, option);
  CURLcode result;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = real(curl, option, va_arg(values, long));
  } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
    result = real(curl, option, va_arg(values, curl_off_t));
  } else {
    result = real(curl, option, va_arg(values, void*));
  }
  va_end(values);
  return result;
}

// One pointer follows: where the answer goes.
extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
  static const auto real = LazyLibraries::Curl().Resolve<decltype(&curl_easy_getinfo)>("curl_easy_getinfo");
  va_list values;
  va_start(values, info);
  const CURLcode result = real(curl, info, va_arg(values, void*));
  va_end(values);
  return result;
}
