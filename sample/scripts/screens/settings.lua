-- Volumes, which AudioManager keeps from run to run, a rewarded ad and a QR code.
local sound = require("sound")
local ui = require("ui")

local prefs = Engine.PlayerPrefs
local rewardedAd, adReward = 0, 50

-- `volume` is the name of a volume property of AudioManager.
local function addVolume(card, label, y, volume)
    local audio = AudioManager.instance
    ui.text(card, label, { -220, y, 180, 60 }, 32)
    local slider = ui.slider(card, { 90, y, 400, 48 }, audio[volume], function(value) audio[volume] = value end)
    slider.gameObject.name = label .. " volume"
end

local function watchAd(onReward)
    TovrikSDK_AppLovinMAX.instance:LoadAd("bonus", rewardedAd, function(ad)
        ad:Play(function(event)
            if event == "RewardVerify" then onReward() end
            if event == "Close" or event == "Error" then ad:Dispose() end
        end)
    end, print)
end

return function(card)
    addVolume(card, "Music", 400, "soundVolume")
    addVolume(card, "Effects", 310, "effectVolume")

    local bonus = ui.text(card, "", { 0, 70, 600, 50 }, 28, ui.pale)
    local function showBonus()
        if not Engine.IsNull(bonus) then bonus.text = "Extra gold in the next battle: " .. prefs.GetInt("bonus") end
    end
    showBonus()
    ui.button(card, "Watch an ad", { 0, 165, 420, 100 }, function()
        watchAd(function()
            prefs.SetInt("bonus", prefs.GetInt("bonus") + adReward)
            sound.play("reward")
            showBonus()
        end)
    end, ui.ember)

    local frame = ui.panel(card, { 0, -190, 360, 360 }, ui.white)
    local code = ui.node(frame, "Code", { 0, 0, 300, 300 }):AddComponent(Engine.RawImage)
    code.texture = ZXingQRCodeTool.CreateQRCode("https://example.org/ember-keep")
    ui.text(card, "Invite a friend", { 0, -410, 600, 50 }, 28, ui.pale)
end
