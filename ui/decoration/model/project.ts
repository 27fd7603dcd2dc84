// The decoration document, also written as the project file "<name>.lumivet.json".
import type { ImageItem, TextItem } from '../../editing/items';
import { deepCopy } from '../../editing/deepCopy';
import { frameLayersOf } from '../../frames/frameLayers';
import { newId } from '../../frames/newId';
import type { FrameLayer, ProjectPage } from '../../frames/types';

export type Orientation = 'portrait' | 'paysage';
export type FitMode = 'cover' | 'contain' | 'manual';

export interface DecorationImageItem extends ImageItem {
  /** "photo", "frame-part", or absent for decorations, own images and the illustrated background. */
  role?: string;
  /** Photos: natural width ÷ natural height at insertion. */
  sourceRatio?: number;
  fitMode?: FitMode;
  /** Drawn mirrored left to right about the box centre. */
  flipped?: boolean;
}

export interface DecorationTextItem extends TextItem {
  /** Font size in page units; 56 when absent. */
  size?: number;
  /** Set by "Miroir"; a text is never drawn mirrored. */
  flipped?: boolean;
}

export type DecorationItem = DecorationImageItem | DecorationTextItem;

/** The record as written before normalisation: maybe an older single frame, no stack, no id. */
export interface ProjectRecord {
  version: 1;
  page: ProjectPage;
  orientation: Orientation;
  /** The older single frame (a frame id, "solid" or "custom"); null once normalised. */
  frame: string | null;
  frameThickness: number;
  frameColor: string;
  frameStrokeMm: number;
  background: string;
  /** Drawing order: the first at the back. */
  items: DecorationItem[];
  /** The first layer is the outermost, drawn on top. */
  frameLayers?: FrameLayer[];
  /** A new id when missing or null; any other value read from a file is kept as it was. */
  projectId?: unknown;
  /** Older files: the single custom frame's data URL. */
  customFrame?: string;
  /** Keys the program does not use travel with the document. */
  [key: string]: unknown;
}

export interface DecorationProject extends ProjectRecord {
  frame: null;
  frameLayers: FrameLayer[];
  /** Text for every document the program makes; a file's own id of another type is kept. */
  projectId: unknown;
}

export const defaultProject: Readonly<ProjectRecord> = Object.freeze({
  version: 1,
  page: Object.freeze({ width: 210, height: 297, label: 'A4' }),
  orientation: 'portrait',
  frame: 'roses-01',
  frameThickness: 1,
  frameColor: '#a65d7e',
  frameStrokeMm: 3,
  background: '#ffffff',
  items: Object.freeze([]) as unknown as DecorationItem[],
});

/**
 * The frame stack made from the record (an older single frame becomes the layer "legacy"),
 * `frame` emptied, and a project id when there is none. Changes the record in place.
 */
export function normalizeProject(record: ProjectRecord): DecorationProject {
  record.frameLayers = frameLayersOf(record);
  record.frame = null;
  if (record.projectId === undefined || record.projectId === null) record.projectId = newId();
  return record as DecorationProject;
}

/** The document of the first screen: one layer "legacy" with the frame "roses-01". */
export function firstScreenDocument(): DecorationProject {
  return normalizeProject(deepCopy(defaultProject) as ProjectRecord);
}

/** "Nouveau": a blank A4 portrait page, no item, no frame layer, a new project id. */
export function blankDocument(): DecorationProject {
  const record = deepCopy(defaultProject) as ProjectRecord;
  record.frameLayers = [];
  return normalizeProject(record);
}

export const firstScreen = {
  selectedLayerId: 'legacy',
  projectName: 'Mon image',
  status: 'Cliquez sur « Ajouter une photo » pour commencer.',
} as const;

export function isPhoto(item: DecorationItem): item is DecorationImageItem {
  return item.kind === 'image' && item.role === 'photo';
}
