// What a source of advertisements has to supply. It may call back on any thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace services {

enum class ContentRating { General, ParentalGuidance, Teen, Mature };

struct AdConfiguration {
    ContentRating maxContentRating = ContentRating::General;
    bool childDirected = false;
    bool underAgeOfConsent = false;
    std::vector<std::string> testDevices{};
};

struct AdQuery {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

struct AdError {
    std::string message;
};

// The banner adapts its height up to the maximum.
struct BannerSize {
    int width = 0;
    int maxHeight = 0;
};

enum class BannerPosition { Top, Bottom };

enum class AdEvent { Showed, FailedToShow, Impression, Clicked, Dismissed };

class AdProvider {
public:
    using Completion = std::function<void(bool succeeded)>;
    using Observer = std::function<void(AdEvent, const AdError&)>;

    virtual ~AdProvider() = default;

    virtual bool start() = 0;
    virtual void configure(const AdConfiguration& configuration) = 0;
    virtual void load(const std::string& unit, const AdQuery& query, Completion done) = 0;
    virtual void prepareBanner(const std::string& unit, BannerSize size, Completion done) = 0;
    virtual void showBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void hideBanner(const std::string& unit) = 0;
    virtual void showFullScreen(const std::string& unit, Observer observer) = 0;
};

}  // namespace services
