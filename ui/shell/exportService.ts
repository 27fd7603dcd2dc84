// The export and save service: everything a workspace needs to turn a canvas into a 300-DPI file
// on the user's disk, through the host or as a browser download.
export { invokeHost, isDesktopHost, showSaveDialog, writeFileBytes } from './hostBridge';
export type { FileTypeFilter, HostArgs, HostCallOptions, SaveDialogOptions } from './hostBridge';
export { canvasToBlob, defaultImageQuality } from './canvasToBlob';
export { crc32 } from './crc32';
export { stampPrintDpi } from './printDpi';
export { downloadLinkLifetimeMs, fileExtension, saveBytes, saveFilterName } from './saveBytes';
export { mmToPrintPixels, pngPixelsPerMetre, printDpi } from './printSize';
export { utcDateStamp } from './dateStamp';
export { exportCanvas, exportExtension } from './exportCanvas';
export type { ExportFormat, ExportRequest } from './exportCanvas';
export { errorText } from './errorText';
export { exportAlertPrefix, exportBusyText, exportButtonText, runExportAction } from './exportAction';
export type { ExportActionSteps, ExportEnvironment } from './exportAction';
