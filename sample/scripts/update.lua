-- Brings the content up to date with the content host.
local hosts = require("hosts").content
local folder = AssetBundlePathDefine.downloadTmpPath

local function install(report)
    local isInstalled = AppConfig.VerifyAssets(folder)
        and LuaHelper.CopyDirectory(folder, AssetBundlePathDefine.deCompressPath)
    LuaHelper.CheckDirectory(folder, true)
    if isInstalled then LuaHelper.ReStart() else report.failed() end
end

local function download(changes, report)
    local files, sizes, bytes = changes.files, changes.sizes, 0
    local function fetch(index)
        report.progress(bytes / changes.total)
        local file = files[index]
        if not file then return install(report) end
        HTTPLoader.DownloadTo(hosts, file, LuaHelper.PathCombine(folder, file), function()
            bytes = bytes + sizes[index]
            fetch(index + 1)
        end, report.failed)
    end
    LuaHelper.CheckDirectory(folder, true)
    fetch(1)
end

-- Calls report.current(), report.offline() or report.failed(); or report.progress(share) until the game restarts.
return function(report)
    HTTPLoader.LoadAssetBundle(hosts, AssetBundleManager.GetHexABName("appconfig.ab"), function(package)
        local manifest = package:LoadAsset("appconfig", AppConfig)
        local changes = manifest.version ~= AppConfig.instance.version and AppConfig.instance:Compare(manifest)
        package:Unload(true)
        if changes then download(changes, report) else report.current() end
    end, report.offline)
end
