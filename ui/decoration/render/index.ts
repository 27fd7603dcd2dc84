// The decoration page's drawing: what the screen imports.
export { drawScreenCanvas, drawTextItem, renderPage, screenCanvasSize, screenContextSettings, type PageResources } from './renderPage';
export { RedrawCache } from './redrawCache';
export { decorationSelectionStyle, textDefaults } from './constants';
export { drawImageItem, erasureScale } from '../../editing/render/imageItem';
