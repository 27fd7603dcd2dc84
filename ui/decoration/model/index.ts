// The decoration document and its file: what the screen imports.
export * from './project';
export * from './formats';
export * from './projectFile';
export { projectFromParsed, unrecognisedProjectMessage } from './openedFile';
export { pageGeometry, type PageGeometry } from '../../frames/pageGeometry';
