/*
 * Applies the content limits on every call, then hands out one shared query that is built on first
 * use.
 */
#include "table/kit/ad_request.h"

#include "services/ads.h"

const services::AdQuery& AdRequest::getInstance(int /*nonpersonalized*/) {
    services::configureAds({.maxContentRating = services::ContentRating::Teen,
                            .childDirected = false,
                            .underAgeOfConsent = false});
    static const services::AdQuery request;
    return request;
}
